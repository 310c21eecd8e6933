// The lot tube: two frames that alternate to show it being shaken.

#include "Ink.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace {

// The viewer stretches both frames to this size, so the drawing is laid out in
// it and squeezed into each frame; the tube then looks the same in both.
constexpr double kShownWidth = 289;
constexpr double kShownHeight = 281;

constexpr double kRadius = 40; // tube radius
constexpr double kTubeHeight = 118;
constexpr double kRimDepth = 11; // half-height of the opening ellipse

struct Stick {
    double baseX; // where it leaves the opening, -1 … 1 of the radius
    double lean; // degrees, + leans right
    double length; // above the rim
    double jolt; // extra rise in the second frame
};

// Hand-placed, so the bundle fans out like a real tube full of lots.
constexpr std::array<Stick, 17> kSticks { {
    { -0.78, -15, 74, 0 },
    { -0.62, -11, 86, 6 },
    { -0.45, -8, 80, -3 },
    { -0.30, -6, 95, 8 },
    { -0.15, -3, 88, 0 },
    { 0.00, 0, 100, -5 },
    { 0.14, 3, 92, 10 },
    { 0.28, 5, 84, 0 },
    { 0.42, 8, 97, -4 },
    { 0.58, 11, 82, 7 },
    { 0.75, 14, 72, 0 },
    { -0.52, -9, 68, 12 },
    { -0.08, -1, 76, 4 },
    { 0.35, 6, 70, -2 },
    { 0.66, 12, 90, 0 },
    { -0.22, -5, 104, -6 },
    { 0.07, 2, 110, 16 },
} };

void paintBackground(QPainter &p)
{
    p.fillRect(QRectF(0, 0, kShownWidth, kShownHeight), QColor(248, 243, 232));
    QRadialGradient light(QPointF(kShownWidth * 0.5, kShownHeight * 0.42), kShownHeight * 0.62);
    light.setColorAt(0, QColor(255, 252, 244));
    light.setColorAt(1, QColor(236, 226, 206));
    p.fillRect(QRectF(0, 0, kShownWidth, kShownHeight), light);
}

void paintFloorShadow(QPainter &p, QPointF base, double shift)
{
    QRadialGradient g(base + QPointF(shift, 0), kRadius * 1.6);
    g.setColorAt(0, QColor(90, 60, 30, 110));
    g.setColorAt(1, QColor(90, 60, 30, 0));
    p.save();
    p.translate(base + QPointF(shift, 2));
    p.scale(1, 0.22);
    p.translate(-base - QPointF(shift, 2));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(base + QPointF(shift, 2), kRadius * 1.6, kRadius * 1.6);
    p.restore();
}

void paintStick(QPainter &p, const Stick &s, int frame)
{
    const double length = s.length + (frame == 2 ? s.jolt : 0);
    const double top = -kTubeHeight - length;
    p.save();
    p.translate(s.baseX * kRadius * 0.8, -kTubeHeight + 6);
    p.rotate(s.lean + (frame == 2 ? s.jolt * 0.15 : 0));
    p.translate(0, kTubeHeight - 6);
    const QRectF body(-2.6, top, 5.2, length + 30);
    QLinearGradient wood(body.topLeft(), body.topRight());
    wood.setColorAt(0, QColor(196, 160, 104));
    wood.setColorAt(0.45, QColor(238, 214, 164));
    wood.setColorAt(1, QColor(170, 130, 78));
    p.setPen(QPen(QColor(140, 100, 56), 0.6));
    p.setBrush(wood);
    p.drawRoundedRect(body, 1.6, 1.6);
    const QRectF tip(-2.6, top, 5.2, 15);
    QLinearGradient red(tip.topLeft(), tip.topRight());
    red.setColorAt(0, ink::kCinnabarDeep);
    red.setColorAt(0.45, QColor(218, 62, 44));
    red.setColorAt(1, ink::kCinnabarDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRoundedRect(tip, 1.6, 1.6);
    p.restore();
}

QLinearGradient bambooGradient()
{
    QLinearGradient g(QPointF(-kRadius, 0), QPointF(kRadius, 0));
    g.setColorAt(0.0, QColor(112, 78, 36));
    g.setColorAt(0.18, QColor(176, 132, 70));
    g.setColorAt(0.38, QColor(236, 204, 140));
    g.setColorAt(0.55, QColor(210, 168, 100));
    g.setColorAt(1.0, QColor(92, 62, 28));
    return g;
}

void paintTube(QPainter &p, Lettering lettering)
{
    const QRectF opening(-kRadius, -kTubeHeight - kRimDepth, 2 * kRadius, 2 * kRimDepth);
    QPainterPath body;
    body.moveTo(-kRadius, -kTubeHeight);
    body.arcTo(opening, 180, 180); // front half of the rim
    body.lineTo(kRadius, 0);
    body.arcTo(QRectF(-kRadius, -kRimDepth, 2 * kRadius, 2 * kRimDepth), 0, -180);
    body.closeSubpath();
    p.setPen(QPen(QColor(84, 56, 26), 1.0));
    p.setBrush(bambooGradient());
    p.drawPath(body);

    // Bamboo nodes: a dark ring with a light lip under it.
    for (double y : { -kTubeHeight * 0.22, -kTubeHeight * 0.74 }) {
        const QRectF ring(-kRadius, y - kRimDepth, 2 * kRadius, 2 * kRimDepth);
        QPainterPath arc;
        arc.arcMoveTo(ring, 180);
        arc.arcTo(ring, 180, 180);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(96, 64, 28, 200), 2.4));
        p.drawPath(arc);
        p.setPen(QPen(QColor(250, 226, 170, 170), 1.0));
        p.drawPath(arc.translated(0, 2.2));
    }

    // A red paper label with the words in gold.
    const QRectF label(-13, -kTubeHeight * 0.66, 26, 44);
    p.setPen(QPen(ink::kGoldDeep, 0.8));
    QLinearGradient paper(label.topLeft(), label.topRight());
    paper.setColorAt(0, ink::kCinnabarDeep);
    paper.setColorAt(0.4, ink::kCinnabar);
    paper.setColorAt(1, ink::kCinnabarDeep);
    p.setBrush(paper);
    p.drawRect(label);
    ink::drawVerticalText(p, lettered(QStringLiteral("灵签"), lettering), QPointF(0, label.top() + 2.5), 19,
        ink::kGoldPale, 1.05);

    // Rim: the lip of the opening.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 228, 176), 1.6));
    QPainterPath lip;
    lip.arcMoveTo(opening, 180);
    lip.arcTo(opening, 180, 180);
    p.drawPath(lip);
}

void paintOpening(QPainter &p)
{
    const QRectF opening(-kRadius, -kTubeHeight - kRimDepth, 2 * kRadius, 2 * kRimDepth);
    QRadialGradient dark(opening.center(), kRadius);
    dark.setColorAt(0, QColor(40, 24, 10));
    dark.setColorAt(1, QColor(96, 62, 28));
    p.setPen(QPen(QColor(150, 110, 60), 1.2));
    p.setBrush(dark);
    p.drawEllipse(opening);
}

// Short curved strokes on the side the tube swings away from.
void paintMotionMarks(QPainter &p, double side)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 120, 80, 150), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double x = side * (kRadius + 16 + 7 * i);
        const double y = -kTubeHeight * 0.55 - 10 * i;
        QPainterPath arc;
        arc.moveTo(x, y - 14 + 3 * i);
        arc.quadTo(x + side * 6, y, x, y + 14 - 3 * i);
        p.drawPath(arc);
    }
}

} // namespace

QImage renderLotTube(int frame, QSize size, Lettering lettering)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / kShownWidth, size.height() / kShownHeight);
    paintBackground(p);

    const double tilt = frame == 1 ? -11 : 11;
    const QPointF base(kShownWidth / 2 + (frame == 1 ? 8 : -8), kShownHeight - 34);
    paintFloorShadow(p, base, frame == 1 ? -10 : 10);

    p.translate(base);
    paintMotionMarks(p, frame == 1 ? 1 : -1);
    p.rotate(tilt);
    paintOpening(p);
    for (const Stick &stick : kSticks)
        paintStick(p, stick, frame);
    paintTube(p, lettering);
    p.end();
    return image;
}
