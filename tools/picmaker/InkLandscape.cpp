// Landscape, sky and weather motifs.

#include "InkMotifs.h"

#include "Ink.h"
#include "InkPose.h"
#include "Ornaments.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace motif {
namespace {

using detail::rnd;
using ink::brushStroke;

// The index is the sampling position and the seed comes from the canvas, so two motifs on one
// canvas that sample the same u read the same value. Callers vary their shapes by scaling or
// shifting u.
double noise(const Canvas &c, double u)
{
    return ink::valueNoise(c.seed, u);
}

// A sideways-wandering vertical profile, for cliff faces and banks.
double wander(const Canvas &c, double t, double amount)
{
    // Subtracting 0.5 centres each sample, so the profile swings both ways around zero. With noise
    // between 0 and 1 the coarse term gives at most half of amount and the fine one a fifth, so
    // the offset stays within 0.7 * amount. cliff and waterfall rely on that bound to keep their
    // edges on the proper side.
    return (noise(c, t * 5) - 0.5) * amount + (noise(c, t * 13 + 40) - 0.5) * amount * 0.4;
}

} // namespace

QColor inkTone(int alpha)
{
    return ink::withAlpha(ink::kInk, alpha);
}

// Draws a band across the whole canvas. Only e.y places it: e.x picks which stretch of noise
// shapes the skyline, so two ranges with different x do not repeat each other.
void farHills(QPainter &p, const Canvas &c, const Element &e)
{
    const double base = c.at(0, e.y).y();
    const double h = c.len(e.size);
    // The band overshoots both sides by two units so that its vertical ends fall outside the area.
    const double left = c.area.left() - 2, right = c.area.right() + 2;
    constexpr int kSteps = 48;
    QPainterPath hills;
    hills.moveTo(left, base + h * 0.5);
    for (int i = 0; i <= kSteps; ++i) {
        const double u = double(i) / kSteps * 3.2 + e.x * 10;
        // The weights 0.55, 0.3 and 0.15 add up to 1. With noise between 0 and 1 the skyline
        // therefore stays between 0.15 h and h above the base and never rises past the start of
        // the gradient.
        const double rise = 0.55 * noise(c, u) + 0.3 * noise(c, u * 3 + 17) + 0.15;
        hills.lineTo(left + (right - left) * i / kSteps, base - h * rise);
    }
    hills.lineTo(right, base + h * 0.5);
    hills.closeSubpath();
    QLinearGradient g(0, base - h, 0, base + h * 0.5);
    g.setColorAt(0, inkTone(e.variant == 1 ? 110 : 70));
    g.setColorAt(0.6, inkTone(e.variant == 1 ? 50 : 28));
    // The wash reaches zero exactly at the lower edge of the shape, so the hills dissolve into
    // mist instead of ending in a straight line.
    g.setColorAt(1, inkTone(0));
    p.fillPath(hills, g);
}

// Samples a ridge line from foot to foot, then reuses those same points for the wash, the contour,
// the texture strokes and the moss, so all of them follow one outline. Variant 1 is jagged,
// variant 2 snowy, and other values give the rounded form.
void peak(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF foot = c.at(e.x, e.y);
    const double h = c.len(e.size);
    const bool jagged = e.variant == 1;
    const bool snowy = e.variant == 2;
    const double halfWidth = h * (jagged ? 0.55 : 0.8);
    const double lean = e.flip ? -0.15 : 0.15;
    constexpr int kSteps = 44;

    QVector<QPointF> ridge;
    for (int i = 0; i <= kSteps; ++i) {
        const double u = -1 + 2.0 * i / kSteps;
        // Skews the profile sideways without moving its feet, because the shift vanishes at u = -1
        // and u = 1. With lean 0.15 the summit, where v is 0, lands near u = 0.147, right of
        // centre. v also stays within -1 to 1, so neither power below gets a negative base, which
        // would yield NaN.
        const double v = u - lean * (1 - u * u);
        const double body
            = jagged ? std::pow(1 - std::abs(v), 1.25) : std::pow(std::cos(v * std::numbers::pi / 2), 1.3);
        // The last factor fades the roughness out towards both feet, so the ridge still meets the
        // ground there.
        const double rough = (noise(c, u * (jagged ? 7 : 4)) - 0.5) * (jagged ? 0.34 : 0.16) * (1 - u * u);
        ridge << QPointF(foot.x() + u * halfWidth, foot.y() - h * std::max(0.0, body + rough));
    }
    QPainterPath mass;
    mass.moveTo(ridge.first());
    for (const QPointF &pt : ridge)
        mass.lineTo(pt);
    mass.closeSubpath();
    QLinearGradient g(0, foot.y() - h, 0, foot.y());
    g.setColorAt(0, inkTone(snowy ? 20 : jagged ? 170 : 140));
    g.setColorAt(0.55, inkTone(snowy ? 30 : 80));
    g.setColorAt(1, inkTone(0));
    p.fillPath(mass, g);

    // Noise can move the highest point away from the ideal summit, so it is searched for. Y grows
    // downwards, hence the smallest y wins, and the first of equal points is kept.
    int top = 0;
    for (int i = 0; i < ridge.size(); ++i)
        if (ridge[i].y() < ridge[top].y())
            top = i;
    if (snowy) {
        // Snow leaves the sunlit face bare; only the shaded side takes a wash.
        const double left = foot.x() - halfWidth, width = 2 * halfWidth;
        // The summit's position as a fraction of the mountain's width, which is the scale gradient
        // stops use. At 0.57 the shading starts at 0.55 and is darkest at 0.97. The clamps keep
        // the stops within 0 to 1, the range Qt accepts.
        const double apex = (ridge[top].x() - left) / width;
        QLinearGradient shade(left, 0, left + width, 0);
        shade.setColorAt(0, inkTone(0));
        shade.setColorAt(std::max(0.0, apex - 0.02), inkTone(0));
        shade.setColorAt(std::min(1.0, apex + 0.4), inkTone(70));
        shade.setColorAt(1, inkTone(25));
        p.fillPath(mass, shade);
    }

    // Contour: one stroke down each slope from the summit.
    const int from = kSteps / 8, to = kSteps - kSteps / 8;
    QVector<QPointF> leftSlope, rightSlope;
    // Both slopes start at the summit and take every second point, which smooths the noise. A
    // summit close to or beyond a limit leaves a slope with one point or none, so the size checks
    // below skip that stroke.
    for (int i = top; i >= from; i -= 2)
        leftSlope << ridge[i];
    for (int i = top; i <= to; i += 2)
        rightSlope << ridge[i];
    // Brush strokes come back as closed shapes to be filled, so the pen is switched off and the
    // tone is set through the brush.
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(snowy ? 230 : 200));
    const double w = std::max(1.2, h * 0.035);
    if (leftSlope.size() > 1)
        p.drawPath(brushStroke(leftSlope, w, 0.8, 0.1));
    if (rightSlope.size() > 1)
        p.drawPath(brushStroke(rightSlope, w * 0.9, 0.8, 0.1));

    // Texture strokes running down the slopes, and moss dots on the ridge.
    const int strokes = snowy ? 3 : jagged ? 8 : 6;
    p.setBrush(inkTone(snowy ? 120 : 110));
    for (int k = 0; k < strokes; ++k) {
        // Each property draws from its own block of indices, here 10, 30, 50, 60 and 70 onwards.
        // Raising a loop count past the gap between blocks would make two properties share values.
        const int i = from + int(rnd(c, 10 + k) * (to - from));
        const QPointF start = ridge[i] + QPointF(0, h * 0.04);
        // Strokes lean away from the summit, downhill on either side. One that starts at the
        // summit itself goes right.
        const double side = ridge[i].x() < ridge[top].x() ? -1 : 1;
        const double length = h * (0.18 + 0.25 * rnd(c, 30 + k));
        p.drawPath(brushStroke({ start, start + QPointF(side * length * 0.25, length * 0.5),
                                   start + QPointF(side * length * 0.35, length) },
            w * 0.7, 0.7, 0.05));
    }
    if (!snowy) {
        p.setBrush(inkTone(220));
        for (int k = 0; k < 6; ++k) {
            const QPointF at = ridge[from + int(rnd(c, 50 + k) * (to - from))] + QPointF(0, 1.5);
            p.drawEllipse(at, 1.0 + rnd(c, 60 + k), 0.8 + rnd(c, 70 + k) * 0.6);
        }
    }
}

// Builds the rock from the canvas edge inwards, with dir turning every inward distance into a
// signed x offset. It runs from e.y up to the top of the canvas, and e.x is not used.
void cliff(QPainter &p, const Canvas &c, const Element &e)
{
    const bool right = e.variant == 1;
    const double edge = right ? c.area.right() + 2 : c.area.left() - 2;
    const double dir = right ? -1 : 1;
    const double width = c.len(e.size);
    const double foot = c.at(0, e.y).y();
    const double top = c.area.top() - 2;
    constexpr int kSteps = 24;
    QVector<QPointF> face;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        // The sine term peaks at t = 0.65, so the face bulges about two thirds of the way up, to
        // roughly 0.9 of the width against 0.55 at the foot. The wander adds at most 0.35 either
        // way, so reach stays positive and the face cannot cross the canvas edge.
        const double reach = width * (0.55 + 0.35 * std::sin(t * 2.4) + wander(c, t, 0.5));
        face << QPointF(edge + dir * reach, foot + (top - foot) * t);
    }
    QPainterPath rock;
    rock.moveTo(edge, foot);
    for (const QPointF &pt : face)
        rock.lineTo(pt);
    rock.lineTo(edge, top);
    rock.closeSubpath();
    QLinearGradient g(edge, 0, edge + dir * width * 1.2, 0);
    g.setColorAt(0, inkTone(150));
    g.setColorAt(1, inkTone(40));
    p.fillPath(rock, g);
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(210));
    p.drawPath(brushStroke(face, std::max(1.5, width * 0.07), 0.6, 0.3));
    // Axe-cut strokes across the face.
    p.setBrush(inkTone(120));
    for (int k = 0; k < 7; ++k) {
        // Skips the ends of the face, so no cut starts at the foot or at the canvas top. The
        // strokes then run down and back towards the edge, into the rock.
        const QPointF at = face[1 + int(rnd(c, k) * (kSteps - 2))];
        const double l = width * (0.25 + 0.3 * rnd(c, 20 + k));
        p.drawPath(
            brushStroke({ at, at + QPointF(-dir * l * 0.6, l * 0.25), at + QPointF(-dir * l, l * 0.6) },
                std::max(1.4, width * 0.08), 0.9, 0.1));
    }
}

// Stacks ripples downwards from e.y. A positive variant is the number of ripples, and otherwise
// there are four.
void water(QPainter &p, const Canvas &c, const Element &e)
{
    const int lines = e.variant > 0 ? e.variant : 4;
    const double span = c.len(e.size);
    const double centre = c.at(e.x, 0).x();
    p.setPen(Qt::NoPen);
    double y = c.at(0, e.y).y();
    for (int k = 0; k < lines; ++k) {
        const double length = span * (0.35 + 0.45 * rnd(c, k));
        // Only the slack left over by the ripple's length is randomised, so each one stays inside
        // the span however long it is.
        const double x0 = centre - span / 2 + (span - length) * rnd(c, 20 + k);
        QVector<QPointF> ripple;
        for (int i = 0; i <= 6; ++i) {
            const double t = i / 6.0;
            ripple << QPointF(x0 + length * t, y + std::sin(t * 9 + k) * 0.8);
        }
        p.setBrush(inkTone(std::max(50, 130 - k * 10)));
        p.drawPath(brushStroke(ripple, 1.4, 0.5, 0.2));
        // The gaps widen by a quarter of the first gap each time, placing four ripples at 0, 1,
        // 2.25 and 3.75 gaps. The water seems to come nearer as it goes down.
        y += c.len(0.028) * (1 + k * 0.25);
    }
}

void waves(QPainter &p, const Canvas &c, const Element &e)
{
    // Breakers drawn the ink way: a few parallel curling lines per crest, a
    // light wash under them, and dots of spray at the lip.
    const double span = c.len(e.size);
    const double base = c.at(0, e.y).y();
    // Rounding down and then dividing the span evenly makes the crests fill it exactly, each a
    // little wider than the nominal 0.24 when the span is no multiple of it. Short spans still get
    // two.
    const int crests = std::max(2, int(span / c.len(0.24)));
    const double w = span / crests;
    double x = c.at(e.x, 0).x() - span / 2;
    for (int i = 0; i < crests; ++i, x += w) {
        const double h = w * (0.5 + 0.18 * (i % 2));
        // The first four points climb the back of the wave to the lip and the last two curl under
        // it. Drop and back shift the whole line down and to the left, so one shape serves all
        // three parallel strokes. It captures x by reference and must be called within the current
        // pass.
        auto crest = [&](double drop, double back) {
            return QVector<QPointF> { { x - back, base + drop },
                { x + w * 0.3 - back, base - h * 0.5 + drop }, { x + w * 0.56 - back, base - h + drop },
                { x + w * 0.8 - back, base - h * 0.86 + drop },
                { x + w * 0.84 - back, base - h * 0.62 + drop },
                { x + w * 0.72 - back, base - h * 0.54 + drop } };
        };
        QPainterPath wash;
        // Only the climbing part bounds the wash; the curl would fold the filled shape back over
        // itself.
        const QVector<QPointF> top = ink::smoothPolyline(crest(0, 0).mid(0, 4));
        wash.moveTo(top.first());
        for (const QPointF &pt : top)
            wash.lineTo(pt);
        // Each wash spreads a twentieth of a crest beyond both sides, so neighbours overlap and
        // leave no gap.
        wash.lineTo(x + w * 1.05, base + h * 0.5);
        wash.lineTo(x - w * 0.05, base + h * 0.5);
        wash.closeSubpath();
        QLinearGradient g(0, base - h, 0, base + h * 0.5);
        g.setColorAt(0, inkTone(55));
        g.setColorAt(1, inkTone(0));
        p.fillPath(wash, g);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 3; ++k) {
            p.setBrush(inkTone(220 - k * 55));
            p.drawPath(brushStroke(
                crest(k * h * 0.2, k * w * 0.12), std::max(1.0, w * (0.06 - k * 0.015)), 0.5, 0.25));
        }
        p.setBrush(inkTone(170));
        for (int k = 0; k < 4; ++k) {
            // The dots move outwards and sink step by step from the lip, like drops thrown
            // forward.
            const QPointF lip(x + w * (0.84 + 0.06 * k), base - h * (0.78 - 0.12 * k));
            p.drawEllipse(lip, 0.9, 0.9);
        }
    }
}

void waterfall(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF top = c.at(e.x, e.y);
    const double height = c.len(e.size);
    const double half = c.len(0.035);
    p.setPen(Qt::NoPen);
    // Dark banks either side leave the paper white for the falling water.
    for (int side : { -1, 1 }) {
        QVector<QPointF> bank;
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0;
            // Adding side to t makes the two banks read different stretches of noise, so they are
            // not mirror images. The wander is at most 0.7 * half, which keeps each bank's centre
            // line at least 0.3 * half from the middle.
            bank << top + QPointF(side * (half + wander(c, t + side, half)), height * t);
        }
        p.setBrush(inkTone(200));
        p.drawPath(brushStroke(bank, half * 0.9, 0.6, 0.4));
        p.setBrush(inkTone(60));
        // A wider, paler copy is pushed outwards, so the bank softens away from the water rather
        // than over it.
        p.drawPath(brushStroke(bank, half * 2.6, 0.4, 0.3).translated(side * half * 0.9, 0));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inkTone(55), 0.7));
    for (int k = 0; k < 4; ++k) {
        const double x = top.x() - half * 0.6 + k * half * 0.4;
        p.drawLine(QPointF(x, top.y() + height * 0.1 * rnd(c, k)),
            QPointF(x, top.y() + height * (0.7 + 0.3 * rnd(c, 9 + k))));
    }
    // Spray at the foot.
    QRadialGradient mist(top + QPointF(0, height), half * 3.5);
    mist.setColorAt(0, QColor(255, 255, 250, 230));
    mist.setColorAt(1, QColor(255, 255, 250, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(mist);
    p.drawEllipse(top + QPointF(0, height), half * 3.5, half * 1.8);
}

void moon(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF at = c.at(e.x, e.y);
    const double r = c.len(e.size);
    QRadialGradient halo(at, r * 2.6);
    // The disc's rim lies at 1 / 2.6 = 0.385 of the halo radius, so the halo is strongest just
    // inside it and fades from there on. If either factor changes, the other has to follow, or a
    // flat ring of grey shows around the moon.
    halo.setColorAt(0.36, inkTone(46));
    halo.setColorAt(1, inkTone(0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(at, r * 2.6, r * 2.6);
    p.setBrush(QColor(252, 249, 238));
    p.setPen(QPen(inkTone(70), 0.8));
    p.drawEllipse(at, r, r);
}

void crescent(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF at = c.at(e.x, e.y);
    const double r = c.len(e.size);
    QRadialGradient halo(at, r * 2.4);
    halo.setColorAt(0.4, inkTone(30));
    halo.setColorAt(1, inkTone(0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(at, r * 2.4, r * 2.4);
    QPainterPath disc, bite;
    disc.addEllipse(at, r, r);
    const double dx = (e.flip ? -1 : 1) * r * 0.5;
    // The bite's centre lies 0.54 r from the disc's, so at its thickest the crescent measures r +
    // 0.54 r - 0.92 r = 0.62 r. It opens up and to the right, or to the left when flipped. The
    // bitten part shows the halo beneath, since the shape is subtracted and not painted over.
    bite.addEllipse(at + QPointF(dx, -r * 0.2), r * 0.92, r * 0.92);
    p.setBrush(QColor(252, 249, 238));
    p.setPen(QPen(inkTone(110), 0.8));
    p.drawPath(disc.subtracted(bite));
}

void sun(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF at = c.at(e.x, e.y);
    const double r = c.len(e.size);
    // A pale gold disc in a faint halo with a thin ink rim, as ink painters leave the sun:
    // a red disc over a landscape reads as a flag.
    QRadialGradient glow(at, r * 2.2);
    glow.setColorAt(0.45, QColor(226, 196, 120, 46));
    glow.setColorAt(1, QColor(226, 196, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, r * 2.2, r * 2.2);
    // The gradient is centred up and to the left of the disc, which puts the palest gold there and
    // deepens it towards the lower right.
    QRadialGradient disc(at - QPointF(r * 0.3, r * 0.3), r * 1.3);
    disc.setColorAt(0, QColor(252, 246, 222, 235));
    disc.setColorAt(1, QColor(228, 200, 128, 235));
    p.setBrush(disc);
    p.setPen(QPen(inkTone(70), std::max(0.6, r * 0.05)));
    p.drawEllipse(at, r, r);
    p.setPen(Qt::NoPen);
}

void cloud(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF at = c.at(e.x, e.y);
    const double s = c.len(e.size);
    const QPainterPath shape = ornament::cloudShape(at, s, e.flip);
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(28));
    // The shadow goes down first, shifted slightly, so that the cloud body covers all but its
    // lower rim.
    p.drawPath(shape.translated(0, s * 0.12));
    p.setBrush(QColor(252, 250, 242, 235));
    p.setPen(QPen(inkTone(150), std::max(0.8, s * 0.04)));
    p.drawPath(shape);
    p.setBrush(Qt::NoBrush);
    QPainterPath curl;
    const QPointF centre = at + QPointF((e.flip ? 1 : -1) * s * 0.45, 0);
    for (int i = 0; i <= 30; ++i) {
        const double t = i / 30.0;
        // Winds 1.4 turns outwards while the radius grows from 0.02 s to 0.19 s. Flipping reverses
        // the winding and moves the centre to the other side; the outline's pen is still set and
        // draws the curl too.
        const double a = (e.flip ? -1 : 1) * (t * 1.4 * 2 * std::numbers::pi) + 3.6;
        const QPointF pt = centre + QPointF(std::cos(a), std::sin(a)) * (s * 0.02 + s * 0.17 * t);
        if (i == 0)
            curl.moveTo(pt);
        else
            curl.lineTo(pt);
    }
    p.drawPath(curl);
}

namespace {

// Variant 1 of the stars: a night wash over the sky and the River of Heaven across it, a
// drift of pale points thickest along its middle; (x, y) is its middle, size its breadth.
void riverOfHeaven(QPainter &p, const Canvas &c, const Element &e)
{
    QLinearGradient sky(0, c.area.top(), 0, c.area.top() + c.area.height() * 0.7);
    sky.setColorAt(0, inkTone(120));
    sky.setColorAt(1, inkTone(0));
    p.fillRect(c.area, sky);
    const QPointF middle = c.at(e.x, e.y);
    const double slope = e.flip ? 0.5 : -0.5;
    // Divided by its length to give a unit vector, so that reach and breadth are true distances
    // along and across the band whatever the slope. A negative slope rises to the right, as y
    // grows downwards.
    const QPointF along = QPointF(1, slope) / std::hypot(1.0, slope);
    const QPointF across(-along.y(), along.x());
    const double breadth = c.len(e.size);
    const double reach = c.area.width() * 0.75;
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 9; ++k) { // the milky glow, a few soft overlapping washes
        const QPointF at = middle + along * reach * (k / 4.0 - 1);
        QRadialGradient glow(at, breadth * 1.2);
        glow.setColorAt(0, QColor(255, 253, 244, 60));
        glow.setColorAt(1, QColor(255, 253, 244, 0));
        p.setBrush(glow);
        p.drawEllipse(at, breadth * 1.2, breadth * 1.2);
    }
    for (int k = 0; k < 150; ++k) {
        const double t = rnd(c, k) * 2 - 1;
        // The sum of three draws, rescaled to -1 to 1, gathers around zero and so thickens the
        // middle of the river. Draws of 0.9, 0.8 and 0.7 give 0.6 of the breadth, while the full
        // breadth needs three extreme values.
        const double spread = (rnd(c, 300 + k) + rnd(c, 600 + k) + rnd(c, 900 + k) - 1.5) / 1.5;
        const QPointF at = middle + along * reach * t + across * breadth * spread;
        // Multiplying two draws favours small results, so most points are faint specks and few
        // come near the largest radius of 1.15.
        const double r = 0.35 + 0.8 * rnd(c, 1200 + k) * rnd(c, 1500 + k);
        p.setBrush(QColor(255, 253, 240, 150 + int(100 * rnd(c, 1800 + k))));
        p.drawEllipse(at, r, r);
    }
    for (int k = 0; k < 24; ++k) { // scattered stars away from the river
        const QPointF at(c.area.left() + rnd(c, 2100 + k) * c.area.width(),
            c.area.top() + rnd(c, 2400 + k) * c.area.height() * 0.55);
        p.setBrush(QColor(255, 253, 240, 200));
        p.drawEllipse(at, 0.6, 0.6);
    }
}

} // namespace

void stars(QPainter &p, const Canvas &c, const Element &e)
{
    if (e.variant == 1)
        return riverOfHeaven(p, c, e);
    // The seven stars of the Dipper: handle first, then the bowl.
    const QPointF dipper[7] = { { 0.0, 0.0 }, { 0.17, 0.07 }, { 0.32, 0.16 }, { 0.45, 0.28 }, { 0.5, 0.5 },
        { 0.8, 0.54 }, { 0.82, 0.3 } };
    const QPointF origin = c.at(e.x, e.y);
    const double s = c.len(e.size);
    // Places one star relative to the tip of the handle, mirrored when flipped. Lines and dots
    // both go through it and so stay aligned.
    auto star = [&](int i) {
        const QPointF d = e.flip ? QPointF(-dipper[i].x(), dipper[i].y()) : dipper[i];
        return origin + d * s;
    };
    QPainterPath lines;
    lines.moveTo(star(0));
    for (int i = 1; i < 7; ++i)
        lines.lineTo(star(i));
    // Star 3 joins the handle to the bowl, so returning to it closes the bowl.
    lines.lineTo(star(3));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inkTone(70), 0.7, Qt::DashLine));
    p.drawPath(lines);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        p.setBrush(inkTone(230));
        p.drawEllipse(star(i), 2.0, 2.0);
    }
    for (int k = 0; k < 9; ++k) {
        p.setBrush(inkTone(150));
        const QPointF at(c.area.left() + rnd(c, k) * c.area.width(),
            c.area.top() + rnd(c, 30 + k) * c.area.height() * 0.45);
        p.drawEllipse(at, 0.9, 0.9);
    }
}

void rain(QPainter &p, const Canvas &c, const Element &e)
{
    // The index blocks below are 400 apart, so x and y draws stay separate up to variant 8, which
    // gives 390 drops.
    const int drops = 70 + e.variant * 40;
    const double slant = e.flip ? -0.28 : 0.28;
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < drops; ++k) {
        // Starting positions reach a twentieth of the width past both sides, so the slant leaves
        // no bare strip at the edges.
        const double x = c.area.left() + rnd(c, k) * c.area.width() * 1.1 - c.area.width() * 0.05;
        const double y = c.area.top() + rnd(c, 400 + k) * c.area.height() * e.size;
        const double l = c.len(0.05 + 0.05 * rnd(c, 800 + k));
        p.setPen(QPen(inkTone(40 + int(40 * rnd(c, 1200 + k))), 0.7));
        p.drawLine(QPointF(x, y), QPointF(x - l * slant, y + l));
    }
}

void snow(QPainter &p, const Canvas &c, const Element &e)
{
    // The grey wash makes the white flakes visible. e.size sets only how far down it reaches; the
    // flakes cover the full height.
    QLinearGradient sky(0, c.area.top(), 0, c.area.top() + c.area.height() * e.size);
    sky.setColorAt(0, inkTone(60));
    sky.setColorAt(1, inkTone(0));
    p.fillRect(c.area, sky);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 46 + e.variant * 20; ++k) {
        const QPointF at(
            c.area.left() + rnd(c, k) * c.area.width(), c.area.top() + rnd(c, 300 + k) * c.area.height());
        const double r = 0.8 + 1.0 * rnd(c, 600 + k);
        p.setBrush(QColor(255, 255, 252, 230));
        p.drawEllipse(at, r, r);
    }
}

void road(QPainter &p, const Canvas &c, const Element &e)
{
    // A path winding away from the viewer, narrowing as it goes.
    const QPointF near = c.at(e.x, e.y);
    const double s = c.len(e.size);
    const double turn = e.flip ? -1 : 1;
    const QVector<QPointF> middle { near, near + QPointF(turn * s * 0.25, -s * 0.3),
        near + QPointF(-turn * s * 0.1, -s * 0.6), near + QPointF(turn * s * 0.2, -s * 0.85) };
    QVector<QPointF> left, right;
    for (int i = 0; i < middle.size(); ++i) {
        // The half width shrinks from 0.16 s to 0.12, 0.08 and 0.04 s. Dividing by the number of
        // points keeps the far end open, so the two edges never meet.
        const double half = s * 0.16 * (1 - i / 4.0);
        left << middle[i] - QPointF(half, 0);
        right << middle[i] + QPointF(half, 0);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(130));
    p.drawPath(brushStroke(left, 1.5, 0.6, 0.1));
    p.drawPath(brushStroke(right, 1.5, 0.6, 0.1));
}

} // namespace motif
