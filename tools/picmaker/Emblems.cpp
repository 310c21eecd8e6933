/*
 * Paints six card emblems with QPainter from gradients, Bézier paths, brush strokes and soft
 * shadows. The functions near the end that take a box open a DesignSpace, which maps a 200 x 200
 * square onto that box, then call drawing helpers from back to front, so call order decides what
 * covers what. The helpers share the painter as their state, and many leave their pen and brush
 * set, so a step that needs particular ones sets them first. Tilted pieces are drawn under a saved
 * transform; hanging or upright ones are placed by mapping a point through the same transform and
 * drawn afterwards.
 */
#include "Emblems.h"

#include "Ink.h"
#include "Ornaments.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace emblem {
namespace {

using ink::brushStroke;
using ink::withAlpha;

constexpr double kDesign = 200; // every emblem is drawn in a 200 x 200 square

// Maps the design square onto the box for as long as it lives.
class DesignSpace final {
public:
    // The scale follows the shorter side, and design point (100, 100) lands on the box centre. A
    // 400 x 300 box at the origin gives s = 1.5, so design (0, 0) maps to (200 - 150, 150 - 150) =
    // (50, 0), which leaves 50 units free on the left and right. No clip is set, so a shape that
    // passes the square is still painted.
    DesignSpace(QPainter &p, const QRectF &box)
        : m_p(p)
    {
        m_p.save();
        m_p.setRenderHint(QPainter::Antialiasing);
        const double s = std::min(box.width(), box.height()) / kDesign;
        // QPainter applies the latest transform to a point first: the point is shifted by -100,
        // then scaled, then moved to the box centre. In another order the square would not end up
        // centred.
        m_p.translate(box.center());
        m_p.scale(s, s);
        m_p.translate(-kDesign / 2, -kDesign / 2);
    }
    // Undoes the constructor's save(), so any save() made in between must already be balanced, or
    // this would pop the wrong state. The painter must outlive this object.
    ~DesignSpace() { m_p.restore(); }
    // A copy would call restore() a second time for a single save().
    DesignSpace(const DesignSpace &) = delete;
    DesignSpace &operator=(const DesignSpace &) = delete;

private:
    QPainter &m_p;
};

QLinearGradient across(const QRectF &r, std::initializer_list<std::pair<double, QColor>> stops)
{
    // The gradient runs along the top edge, so the height of the rectangle has no influence. Stops
    // are fractions of its width: 0.3 on a rectangle from x = 50 to 150 falls at x = 80. Past
    // either side the end colour simply continues.
    QLinearGradient g(r.topLeft(), r.topRight());
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

QLinearGradient goldAcross(const QRectF &r)
{
    return across(r,
        { { 0, QColor(128, 82, 24) }, { 0.3, QColor(246, 214, 128) }, { 0.55, QColor(214, 164, 64) },
            { 1, QColor(110, 66, 18) } });
}

// The shadow is painted first so that the shape covers its inner part. The pen and brush passed in
// remain set on the painter after the call.
void fillWithShadow(QPainter &p, const QPainterPath &shape, const QBrush &brush, const QPen &pen,
    QPointF offset = { 2.5, 3.5 }, double blur = 5)
{
    ink::paintSoftShadow(p, shape, offset, blur, QColor(40, 20, 10, 95));
    p.setPen(pen);
    p.setBrush(brush);
    p.drawPath(shape);
}

// Approximates the curve with straight segments of about 10 degrees, while the radius moves
// linearly from r0 to r1. Since y points down, growing angles turn clockwise. The caller strokes
// the result with an empty brush, because a fill would close the open path.
QPainterPath spiral(QPointF c, double r0, double r1, double turns, double startDeg)
{
    QPainterPath path;
    // 36 steps a turn, rounded down: 1.6 turns give int(57.6) = 57 segments. Turns must be at
    // least 1/36, as zero steps would make t below 0 / 0. The last step has t = 1, so the curve
    // ends exactly at r1 despite the rounding.
    const int steps = int(turns * 36);
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double a = (startDeg + 360 * turns * t) * std::numbers::pi / 180;
        const double r = r0 + (r1 - r0) * t;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

// ---- 关帝: the glaive and the annals ------------------------------------

void glaiveBlade(QPainter &p)
{
    p.save();
    // Enlarges the blade by 1.16 about (0, -38), where it meets the collar. That point stays put,
    // so the joint holds while the rest grows: y = -117 moves to -38 - 79 * 1.16 = -129.64.
    p.translate(0, -38);
    p.scale(1.16, 1.16);
    p.translate(0, 38);
    QPainterPath blade;
    blade.moveTo(-5, -38);
    blade.cubicTo(-7, -60, -9, -74, -7, -82);
    blade.lineTo(-15, -87);
    blade.lineTo(-7, -93);
    blade.cubicTo(-6, -101, -11, -109, -22, -117);
    blade.cubicTo(6, -114, 31, -98, 35, -73);
    blade.cubicTo(37, -56, 23, -44, 7, -38);
    blade.closeSubpath();
    const QRectF r(-15, -117, 52, 80);
    fillWithShadow(p, blade,
        across(r,
            { { 0, QColor(70, 84, 88) }, { 0.3, QColor(150, 164, 166) }, { 0.72, QColor(214, 222, 222) },
                { 1, QColor(246, 248, 248) } }),
        QPen(QColor(30, 40, 44), 1.2));
    // The back of the blade carries a jade-green dragon inlay.
    QPainterPath inlay;
    inlay.moveTo(-3, -44);
    inlay.cubicTo(-5, -60, -6, -72, -4, -80);
    inlay.lineTo(3, -80);
    inlay.cubicTo(2, -70, 4, -58, 6, -44);
    inlay.closeSubpath();
    p.setPen(Qt::NoPen);
    // Alpha 200 lets the steel gradient show through the inlay a little.
    p.setBrush(QColor(46, 128, 104, 200));
    p.drawPath(inlay);
    // The cutting edge catches the light.
    QPainterPath edge;
    edge.moveTo(-20, -116);
    edge.cubicTo(6, -112, 30, -97, 33, -73);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
    // drawPath() fills open paths as if they were closed, so without an empty brush the edge line
    // would become a filled sliver. The groove, curl and whisker below rely on this setting too.
    p.setBrush(Qt::NoBrush);
    p.drawPath(edge);
    // Groove along the back and a dragon curl on the blade.
    QPainterPath groove;
    groove.moveTo(-1, -44);
    groove.cubicTo(-2, -62, -3, -76, -1, -96);
    p.setPen(QPen(QColor(30, 70, 60, 170), 1.3));
    p.drawPath(groove);
    p.setPen(QPen(ink::kJadeDeep, 1.4, Qt::SolidLine, Qt::RoundCap));
    // Starts at 200 degrees and turns 576 more, so it ends at 56 degrees, near (19, -54.5). The
    // whisker begins close to that point and carries the curl on.
    p.drawPath(spiral(QPointF(14, -62), 1.5, 9, 1.6, 200));
    QPainterPath whisker;
    whisker.moveTo(20, -58);
    whisker.cubicTo(26, -52, 22, -46, 14, -45);
    p.drawPath(whisker);
    p.restore();
}

// Covers the joint between blade and shaft, so it has to be drawn after both. Its outline spans y
// -46 to -27, which takes in the blade's foot at -38 and the shaft's top at -28.
void glaiveCollar(QPainter &p)
{
    QPainterPath collar;
    collar.moveTo(-9, -27);
    collar.cubicTo(-13, -36, -9, -45, 0, -45);
    collar.cubicTo(10, -46, 17, -41, 15, -34);
    collar.cubicTo(13, -29, 7, -30, 5, -27);
    collar.closeSubpath();
    fillWithShadow(p, collar, goldAcross(QRectF(-12, -46, 28, 20)), QPen(ink::kGoldDeep, 1.0), { 1.5, 2 }, 3);
    p.setPen(QPen(QColor(110, 66, 18), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spiral(QPointF(7, -37), 1, 4.5, 1.2, 90));
    p.setBrush(QColor(110, 30, 18));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(-3, -39), 1.6, 1.6);
}

void glaiveShaft(QPainter &p)
{
    const QRectF shaft(-3.4, -28, 6.8, 128);
    p.setPen(QPen(QColor(50, 10, 6), 0.8));
    p.setBrush(
        across(shaft, { { 0, QColor(70, 14, 10) }, { 0.4, QColor(184, 56, 38) }, { 1, QColor(60, 12, 8) } }));
    p.drawRect(shaft);
    for (double y : { -22.0, 34.0, 40.0, 92.0 }) {
        const QRectF ring(-4.2, y, 8.4, 3.2);
        // The gradient is rebuilt for the ring's own 8.4 unit width, so the highlight falls inside
        // it; one made for a wider shape would show just a slice of the shading.
        p.setBrush(goldAcross(ring));
        p.setPen(QPen(ink::kGoldDeep, 0.5));
        p.drawRect(ring);
    }
    QPainterPath butt;
    butt.moveTo(-4, 100);
    butt.lineTo(4, 100);
    butt.lineTo(0, 113);
    butt.closeSubpath();
    p.setBrush(goldAcross(QRectF(-4, 100, 8, 13)));
    p.drawPath(butt);
}

// Nine strands fall from the knot and drift to the left, as the offsets -2, -6 and -9 grow along
// their length. The ends lie from x = -17.84 for i = 0 to -0.16 for i = 8, relative to the knot.
// Strands follow the painter's current axes, so callers that want it to hang straight down must
// call this outside any rotation.
void tassel(QPainter &p, QPointF knot)
{
    for (int i = 0; i < 9; ++i) {
        const double spread = (i - 4) * 1.7;
        // The sine gives uneven lengths between 23 and 37 without random numbers, so the tassel
        // comes out the same on each run.
        const double len = 30 + 7 * std::sin(i * 1.3);
        QVector<QPointF> strand { knot, knot + QPointF(spread * 0.6 - 2, len * 0.4),
            knot + QPointF(spread - 6, len * 0.8), knot + QPointF(spread * 1.3 - 9, len) };
        const QColor red = i % 2 ? QColor(200, 36, 28) : QColor(150, 20, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawPath(brushStroke(strand, 3.2, 0.8, 0.2));
    }
    // The bead is painted last to cover the point where the strands meet.
    QRadialGradient bead(knot - QPointF(1, 1), 5);
    bead.setColorAt(0, ink::kGoldPale);
    bead.setColorAt(1, ink::kGoldDeep);
    p.setBrush(bead);
    p.setPen(QPen(ink::kGoldDeep, 0.6));
    p.drawEllipse(knot, 4.2, 4.2);
}

// Stacks a shifted page block, the cover, the stitching and, if there is a title, a paper slip. An
// empty title leaves the cover blank. Sizes such as the 7 unit spine and the 13 unit slip are
// fixed, so the cover must be clearly wider than both together.
void threadBoundBook(QPainter &p, const QRectF &cover, const QColor &colour, const QString &title)
{
    QPainterPath pages;
    pages.addRect(cover.translated(3, 4));
    fillWithShadow(p, pages, QColor(238, 226, 196), QPen(QColor(150, 130, 96), 0.8), { 3, 4 }, 5);
    // Three thin lines below the cover suggest page edges. Each one is 1 unit lower and 0.8
    // further right, following the slant of the shifted page block.
    for (int i = 1; i < 4; ++i) {
        p.setPen(QPen(QColor(190, 170, 130), 0.5));
        p.drawLine(QPointF(cover.left() + 3 + i * 0.8, cover.bottom() + i),
            QPointF(cover.right() + i * 0.8, cover.bottom() + i));
    }
    QLinearGradient g(cover.topLeft(), cover.bottomRight());
    g.setColorAt(0, ink::mix(colour, Qt::white, 0.15));
    g.setColorAt(1, ink::mix(colour, Qt::black, 0.3));
    p.setPen(QPen(ink::mix(colour, Qt::black, 0.5), 0.9));
    p.setBrush(g);
    p.drawRect(cover);
    // Stitching on the right-hand spine, the old way of binding.
    const double x = cover.right() - 7;
    p.setPen(QPen(QColor(236, 226, 200), 0.9));
    p.drawLine(QPointF(x, cover.top()), QPointF(x, cover.bottom()));
    for (int i = 0; i < 4; ++i) {
        // The four stitches sit at 14, 38, 62 and 86 percent of the height, evenly spaced and with
        // equal margins at the top and bottom. On a 40 unit cover that is 5.6, 15.2, 24.8 and 34.4
        // below the top edge.
        const double y = cover.top() + cover.height() * (0.14 + 0.24 * i);
        p.drawLine(QPointF(x, y), QPointF(cover.right(), y));
    }
    if (!title.isEmpty()) {
        const QRectF slip(cover.left() + 5, cover.top() + 4, 13, cover.height() * 0.72);
        p.setPen(QPen(QColor(120, 100, 70), 0.6));
        p.setBrush(QColor(246, 238, 214));
        p.drawRect(slip);
        ink::drawVerticalText(p, title, QPointF(slip.center().x(), slip.top() + 1.5), 11.5, ink::kInk, 1.15);
    }
}

// ---- 黄大仙: gourd and crane ---------------------------------------------

void gourd(QPainter &p)
{
    QPainterPath body;
    body.addEllipse(QPointF(60, 150), 33, 31);
    body.addEllipse(QPointF(60, 104), 20, 21);
    QPainterPath waist;
    waist.addEllipse(QPointF(60, 125), 12, 9);
    // The bulbs span y 119 to 181 and 83 to 125, so they overlap by just 6 units. The waist, from
    // 116 to 134, bridges that narrow joint, and united() lets the shadow, gradient and outline
    // treat the gourd as one shape.
    body = body.united(waist);
    QRadialGradient g(QPointF(48, 132), 56);
    g.setColorAt(0, QColor(252, 226, 140));
    g.setColorAt(0.45, QColor(222, 160, 58));
    g.setColorAt(1, QColor(124, 66, 18));
    fillWithShadow(p, body, g, QPen(QColor(110, 60, 16), 1.1), { 4, 5 }, 6);
    // Glints on both bulbs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 248, 220, 150));
    p.drawEllipse(QPointF(47, 139), 6, 10);
    p.drawEllipse(QPointF(53, 97), 3.5, 6);
    // Stem and a leaf.
    p.setBrush(QColor(96, 60, 24));
    p.drawPath(brushStroke({ { 60, 85 }, { 61, 79 }, { 65, 73 } }, 4, 1, 0.5));
    QPainterPath leaf;
    leaf.moveTo(63, 77);
    leaf.cubicTo(72, 66, 84, 70, 88, 74);
    leaf.cubicTo(80, 80, 70, 82, 63, 77);
    p.setBrush(QColor(70, 130, 70));
    p.setPen(QPen(QColor(40, 84, 40), 0.8));
    p.drawPath(leaf);
    // Red cord round the waist, with a hanging tassel.
    p.setPen(QPen(QColor(186, 30, 24), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    cord.moveTo(47, 123);
    cord.quadTo(60, 131, 73, 123);
    p.drawPath(cord);
    // The knot sits beside the cord's right end at (73, 123), so the strands, which drift left,
    // hang across the lower bulb.
    tassel(p, QPointF(72, 126));
}

// Evaluates a cubic Bézier curve at t from 0 to 1, where t = 0 returns a and t = 1 returns d. It
// gives the wing single points on its trailing edge, which a QPainterPath curve would not hand out
// directly.
QPointF bezier(QPointF a, QPointF b, QPointF c, QPointF d, double t)
{
    const double u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// Builds the wing in its own coordinates and maps the finished points through t, instead of
// putting t on the painter. The outline therefore keeps the same pen width on both wings although
// one is scaled down. The gradient's end points are mapped too, so the shading follows the wing.
void craneWing(QPainter &p, const QTransform &t, const QColor &shade)
{
    // Leading edge up to the tip, then the trailing edge back in feather scallops.
    const QPointF tip(40, -72), root(22, -3);
    auto trailing = [&](double k) { return bezier(tip, { 52, -46 }, { 42, -16 }, root, k); };
    QPainterPath wing;
    wing.moveTo(-6, -4);
    wing.cubicTo(-4, -32, 12, -60, tip.x(), tip.y());
    constexpr int kFeathers = 9;
    QPointF prev = tip;
    for (int k = 1; k <= kFeathers; ++k) {
        const QPointF next = trailing(double(k) / kFeathers);
        const QPointF d = next - prev;
        const double len = std::hypot(d.x(), d.y());
        // A unit vector at right angles to the step from prev to next. The edge runs mainly
        // downwards from the tip, so (d.y, -d.x) points right, away from the wing. The two points
        // must differ, or len would be zero.
        const QPointF out(d.y() / len, -d.x() / len);
        // A quadratic curve reaches half way to its control point, so pushing that out by 5.5
        // makes each scallop bulge 2.75 units.
        wing.quadTo((prev + next) / 2 + out * 5.5, next);
        prev = next;
    }
    wing.closeSubpath();
    const QPainterPath shape = t.map(wing);

    QLinearGradient g(t.map(QPointF(0, 0)), t.map(tip));
    g.setColorAt(0, shade);
    g.setColorAt(1, Qt::white);
    p.setPen(QPen(QColor(110, 110, 106), 0.7));
    p.setBrush(g);
    p.drawPath(shape);

    // The inner trailing feathers of a red-crowned crane are black.
    p.save();
    // The pen below is 15 wide and centred on the trailing edge; the clip cuts away the half
    // outside the wing and leaves a band about 7.5 deep. Intersecting keeps any clip the caller
    // has set, and the restore() afterwards lifts this one before the feather lines.
    p.setClipPath(shape, Qt::IntersectClip);
    QPainterPath inner;
    inner.moveTo(trailing(0.38));
    for (int i = 1; i <= 10; ++i)
        inner.lineTo(trailing(0.38 + 0.62 * i / 10.0));
    p.setPen(QPen(ink::kInk, 15, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t.map(inner).translated(0, 0));
    p.restore();
    p.setPen(QPen(QColor(150, 150, 146, 160), 0.6));
    // 9 * 0.45 = 4.05, so k runs from 1 to 4 and the lines stop at t = 0.44, just past the start
    // of the black band at 0.38. Each line covers 22 percent of the way from the edge towards (10,
    // -40).
    for (int k = 1; k < kFeathers * 0.45; ++k) {
        const QPointF at = trailing(double(k) / kFeathers);
        p.drawLine(t.map(at), t.map(at + (QPointF(10, -40) - at) * 0.22));
    }
}

// Paints the bird facing left, with its parts in depth order: the far wing, legs, body, tail, neck
// and head, then the near wing over the body.
void crane(QPainter &p)
{
    p.save();
    p.translate(134, 76);
    p.scale(0.92, 0.92);
    // A wing point is scaled, then turned 16 degrees anticlockwise, then shifted. The smaller size
    // and darker shade set this wing behind the other one.
    craneWing(p, QTransform().translate(8, -2).rotate(-16).scale(0.85, 0.9), QColor(176, 176, 172));
    // Legs trail behind.
    p.setPen(QPen(QColor(40, 36, 34), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 6), QPointF(58, 16));
    p.drawLine(QPointF(20, 8), QPointF(56, 20));
    QPainterPath body;
    body.moveTo(-24, -2);
    body.cubicTo(-14, -13, 18, -12, 30, -2);
    body.cubicTo(24, 8, -10, 12, -24, -2);
    p.setPen(QPen(QColor(130, 130, 126), 0.8));
    p.setBrush(QColor(250, 250, 246));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::kInk);
    p.drawPath(brushStroke({ { 22, -4 }, { 32, 0 }, { 40, 6 } }, 7, 1, 0.2)); // black tail plumes
    // The neck's last point, (-53, -16), lies inside the head ellipse drawn next, so no gap can
    // appear between them.
    p.drawPath(brushStroke({ { -20, -2 }, { -32, -8 }, { -44, -13 }, { -53, -16 } }, 5.5, 1, 0.8));
    p.setBrush(QColor(250, 250, 246));
    p.drawEllipse(QPointF(-56, -17), 4.6, 3.8);
    p.setBrush(QColor(210, 30, 26));
    p.drawEllipse(QPointF(-56, -20), 2.6, 1.8);
    p.setBrush(QColor(150, 140, 100));
    QPainterPath beak;
    beak.moveTo(-59, -19);
    beak.lineTo(-75, -15);
    beak.lineTo(-59, -15);
    beak.closeSubpath();
    p.drawPath(beak);
    p.setBrush(ink::kInk);
    p.drawEllipse(QPointF(-56.5, -17.5), 0.9, 0.9);
    craneWing(p, QTransform().rotate(4), QColor(214, 214, 210));
    p.restore();
}

void cloud(QPainter &p, QPointF c, double size, bool mirrored, const QColor &fill, const QColor &line)
{
    const QPainterPath shape = ornament::cloudShape(c, size, mirrored);
    // The outline grows with the cloud but does not drop below 0.8, a floor that applies to sizes
    // under 16. A size of 26 gives 1.3.
    p.setPen(QPen(line, std::max(0.8, size * 0.05)));
    QLinearGradient g(c - QPointF(0, size * 0.6), c + QPointF(0, size * 0.4));
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, fill);
    p.setBrush(g);
    p.drawPath(shape);
    p.setBrush(Qt::NoBrush);
    // The curl sits on the side of the cloud's centre chosen by mirrored, and its start angle
    // changes with it.
    p.drawPath(spiral(c + QPointF(mirrored ? 0.45 * size : -0.45 * size, -0.02 * size), 0.5, size * 0.18, 1.3,
        mirrored ? 300 : 240));
}

// ---- 观音: vase, willow, lotus -------------------------------------------

QPainterPath petal(double width, double height)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(-width, -height * 0.35, -width * 0.55, -height * 0.9, 0, -height);
    path.cubicTo(width * 0.55, -height * 0.9, width, -height * 0.35, 0, 0);
    return path;
}

void lotusThrone(QPainter &p, QPointF base)
{
    // Pads first, then two rows of petals, the back row paler.
    QPainterPath pad;
    pad.addEllipse(base + QPointF(-36, 8), 34, 9);
    pad.addEllipse(base + QPointF(38, 9), 32, 8);
    p.setPen(QPen(ink::kJadeDeep, 0.8));
    QLinearGradient pg(base + QPointF(0, 0), base + QPointF(0, 18));
    pg.setColorAt(0, QColor(120, 176, 120));
    pg.setColorAt(1, QColor(40, 100, 70));
    p.setBrush(pg);
    p.drawPath(pad);

    for (int row = 0; row < 2; ++row) {
        const int count = row == 0 ? 7 : 5;
        const double spread = row == 0 ? 74 : 62;
        for (int i = 0; i < count; ++i) {
            // t runs evenly from -0.5 to 0.5 and drives both position and lean. In the back row
            // the end petals stand at x = 0.5 * 74 * 0.9 = 33.3 from the centre and lean 60
            // degrees; in the front row it is 27.9 and 48 degrees. The test for a single petal
            // avoids dividing by zero.
            const double t = count == 1 ? 0 : double(i) / (count - 1) - 0.5;
            p.save();
            // The front row sits lower, by 6 units in the middle and 4 at its ends, which bends it
            // into a shallow arc.
            p.translate(base + QPointF(t * spread * 0.9, row == 0 ? 0 : 6 - std::abs(t) * 4));
            p.rotate(t * (row == 0 ? 120 : 96));
            const QPainterPath pth = petal(row == 0 ? 13 : 15, row == 0 ? 40 : 34);
            QLinearGradient g(0, 0, 0, -40);
            g.setColorAt(0, QColor(252, 244, 240));
            g.setColorAt(0.6, row == 0 ? QColor(244, 190, 200) : QColor(240, 170, 186));
            g.setColorAt(1, row == 0 ? QColor(226, 120, 150) : QColor(214, 86, 120));
            p.setPen(QPen(QColor(180, 70, 100), 0.7));
            p.setBrush(g);
            p.drawPath(pth);
            p.setPen(QPen(QColor(200, 110, 140, 140), 0.5));
            p.drawLine(QPointF(0, -3), QPointF(0, -26));
            p.restore();
        }
    }
}

void pureVase(QPainter &p)
{
    // Half-widths from the axis at x = 100, listed from the mouth down to the foot. Both sides of
    // the vase come from this list, so an edit here keeps it symmetrical.
    const QVector<QPointF> right { { 8, 30 }, { 5.5, 38 }, { 5, 58 }, { 6, 82 }, { 15, 95 }, { 28, 108 },
        { 31, 122 }, { 25, 138 }, { 15, 148 }, { 13, 152 } };
    QPainterPath shape;
    QVector<QPointF> outline;
    for (const QPointF &pt : right)
        outline << QPointF(100 + pt.x(), pt.y());
    // Walks the list backwards so that the outline goes down the right side and up the left. In
    // forward order it would jump from the foot to the mouth and cross itself.
    for (int i = int(right.size()) - 1; i >= 0; --i)
        outline << QPointF(100 - right[i].x(), right[i].y());
    shape = ink::smoothPath(outline, true);
    QPainterPath foot;
    foot.addRoundedRect(QRectF(84, 150, 32, 7), 2, 2);
    // One gradient, spanning x 68 to 132, is used for both the foot and the body, so light falls
    // on them as if they were one piece.
    const QRectF span(68, 30, 64, 126);
    const QLinearGradient porcelain = across(span,
        { { 0, QColor(120, 166, 156) }, { 0.3, QColor(250, 252, 248) }, { 0.62, QColor(214, 234, 226) },
            { 1, QColor(110, 152, 142) } });
    fillWithShadow(p, foot, porcelain, QPen(QColor(90, 120, 110), 0.8));
    fillWithShadow(p, shape, porcelain, QPen(QColor(90, 130, 120), 0.9));
    p.setBrush(QColor(60, 90, 84));
    p.setPen(QPen(QColor(90, 130, 120), 0.8));
    p.drawEllipse(QPointF(100, 30), 8, 2.2);
    // Gold bands at the neck and the foot, a lotus scroll on the belly.
    p.setPen(QPen(ink::kGold, 1.6));
    p.drawLine(QPointF(94.5, 84), QPointF(105.5, 84));
    p.drawLine(QPointF(87, 147), QPointF(113, 147));
    p.setPen(QPen(QColor(70, 130, 150, 170), 1.0));
    p.setBrush(Qt::NoBrush);
    for (int i = -1; i <= 1; ++i) {
        p.save();
        p.translate(100 + i * 14, 128);
        p.drawPath(petal(6, 15));
        p.restore();
    }
}

void willowSpray(QPainter &p)
{
    const QVector<QVector<QPointF>> twigs {
        { { 100, 31 }, { 106, 14 }, { 124, 6 }, { 144, 18 }, { 154, 40 }, { 158, 64 } },
        { { 100, 31 }, { 96, 16 }, { 80, 10 }, { 64, 24 }, { 56, 48 } },
        { { 101, 30 }, { 112, 18 }, { 128, 22 }, { 136, 44 }, { 138, 70 } },
    };
    p.setPen(Qt::NoPen);
    for (int k = 0; k < twigs.size(); ++k) {
        const QVector<QPointF> line = ink::smoothPolyline(twigs[k], 6);
        p.setBrush(QColor(92, 84, 50));
        p.drawPath(brushStroke(twigs[k], 2.2, 1, 0.4));
        // Leaves sit on every third point of the smoothed line, turned to the direction from the
        // point before. Starting at 4 keeps the twig bare near the vase; the index must be at
        // least 1 for line[i - 1] to exist.
        for (int i = 4; i < line.size(); i += 3) {
            const QPointF a = line[i - 1], b = line[i];
            const double ang = std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / std::numbers::pi;
            for (int side : { -1, 1 }) {
                p.save();
                p.translate(b);
                // The two leaves of a pair leave the twig at -38 + 20 = -18 and 38 + 20 = 58
                // degrees from its direction; the added 20 makes the pair uneven.
                p.rotate(ang + side * 38 + 20);
                QPainterPath leaf;
                leaf.moveTo(0, 0);
                leaf.quadTo(5, -2.4, 11, 0);
                leaf.quadTo(5, 2.4, 0, 0);
                // i takes the values 4, 7, 10 and so on, so i - 1 is divisible by 3 and i + 1 is
                // not. The leaf with side -1 is therefore the lighter green and its partner the
                // darker. A different start or step for i would change this pattern.
                p.setBrush((i + side) % 3 ? QColor(84, 150, 96) : QColor(130, 184, 110));
                p.drawPath(leaf);
                p.restore();
            }
        }
    }
    // Sweet dew dripping from the longest twig.
    for (int i = 0; i < 3; ++i) {
        // The first twig ends at (158, 64), and the drops follow below it at y = 74, 85 and 96,
        // moving slightly right.
        const QPointF c(158 + i * 1.5, 74 + i * 11);
        QPainterPath drop;
        drop.moveTo(c + QPointF(0, -5));
        drop.cubicTo(c + QPointF(3, -1), c + QPointF(3, 2.5), c);
        drop.cubicTo(c + QPointF(-3, 2.5), c + QPointF(-3, -1), c + QPointF(0, -5));
        QRadialGradient g(c + QPointF(-0.8, -0.5), 4);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(120, 190, 220));
        p.setBrush(g);
        p.setPen(QPen(QColor(80, 150, 190), 0.5));
        p.drawPath(drop.translated(0, 2.5));
    }
}

// ---- 妈祖: lantern over the sea ------------------------------------------

void sailBoat(QPainter &p, QPointF at, double s);

// A closed shape standing on the line y = base and leaning right. The first curve climbs to full
// height just right of x, the second folds over and back to half height, the third forms the
// hollow under the lip, and the last runs down to the base.
QPainterPath waveCrest(double x, double base, double width, double height)
{
    QPainterPath w;
    w.moveTo(x - width / 2, base);
    w.cubicTo(x - width * 0.3, base - height * 0.2, x - width * 0.2, base - height, x + width * 0.08,
        base - height);
    w.cubicTo(x + width * 0.3, base - height, x + width * 0.32, base - height * 0.55, x + width * 0.16,
        base - height * 0.5);
    w.cubicTo(x + width * 0.06, base - height * 0.48, x + width * 0.08, base - height * 0.68,
        x + width * 0.18, base - height * 0.7);
    w.cubicTo(
        x + width * 0.32, base - height * 0.5, x + width * 0.4, base - height * 0.1, x + width / 2, base);
    w.closeSubpath();
    return w;
}

void waveRow(QPainter &p, double base, double height, double width, double firstX, int count,
    const QColor &light, const QColor &deep)
{
    for (int i = 0; i < count; ++i) {
        // Waves are set at 92 percent of their width so that neighbours overlap: a width of 44
        // gives a step of 40.48 and an overlap of 3.52. Later waves cover the right end of earlier
        // ones.
        const double x = firstX + i * width * 0.92;
        QPainterPath wave = waveCrest(x, base, width, height);
        QPainterPath below;
        // Fills the water under the crest. It starts 1 unit above the base so that united() merges
        // the two without a seam, and it ends at y = 211 for any base, which keeps its lower
        // outline beyond the design square.
        below.addRect(QRectF(x - width / 2, base - 1, width, 200 - base + 12));
        wave = wave.united(below);
        QLinearGradient g(0, base - height, 0, base + 10);
        g.setColorAt(0, light);
        g.setColorAt(1, deep);
        p.setPen(QPen(ink::mix(deep, Qt::black, 0.35), 0.9));
        p.setBrush(g);
        p.drawPath(wave);
        // Foam claws on the crest and a line along the wave's face.
        p.setPen(QPen(QColor(250, 252, 250), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 4; ++k) {
            const double fx = x - width * 0.16 + k * width * 0.085;
            const double fy = base - height * (0.94 - k * 0.05);
            p.drawLine(QPointF(fx, fy), QPointF(fx - 3, fy + 5));
        }
        p.setPen(QPen(ink::withAlpha(QColor(230, 248, 244), 170), 0.9));
        QPainterPath face;
        face.moveTo(x - width * 0.38, base + 2);
        face.cubicTo(x - width * 0.22, base - height * 0.3, x - width * 0.12, base - height * 0.75,
            x + width * 0.06, base - height * 0.86);
        p.drawPath(face);
    }
}

// Rolling breakers, drawn on their own layer so they can fade out at the
// bottom and sides instead of ending in a hard edge.
void seaWaves(QPainter &p)
{
    constexpr int kLayerScale = 2;
    // The sea has a fixed resolution of 400 x 400 pixels, two per design unit, whatever the size
    // of the box.
    QImage layer(int(kDesign) * kLayerScale, int(kDesign) * kLayerScale, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.scale(kLayerScale, kLayerScale);
        // The boat goes in before the waves: its hull lies at y 156 to about 160, while the first
        // row's crests rise to 168 - 24 = 144 and can hide it.
        sailBoat(lp, QPointF(44, 156), 0.85);
        waveRow(lp, 168, 24, 44, -6, 6, QColor(170, 222, 214), QColor(40, 110, 140));
        waveRow(lp, 194, 40, 66, 8, 4, QColor(140, 206, 200), QColor(16, 54, 96));
        // From here on fills add no colour: DestinationIn multiplies what is already in the layer
        // by the alpha of the brush, so black means keep and transparent means erase. On the
        // caller's painter this would also fade whatever had been painted before, such as the
        // halo, hence the separate layer.
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient down(0, 170, 0, 200);
        down.setColorAt(0, Qt::black);
        down.setColorAt(1, Qt::transparent);
        lp.fillRect(QRectF(0, 0, kDesign, kDesign), down);
        QLinearGradient sides(0, 0, kDesign, 0);
        sides.setColorAt(0, Qt::transparent);
        sides.setColorAt(0.12, Qt::black);
        sides.setColorAt(0.88, Qt::black);
        sides.setColorAt(1, Qt::transparent);
        // The two fades multiply. At (12, 185) the downward one is half way from 170 to 200 and
        // the sideways one half way to 0.12, so 0.5 * 0.5 leaves a quarter of the opacity.
        lp.fillRect(QRectF(0, 0, kDesign, kDesign), sides);
    }
    // The inner scope has ended the layer's painter by now, so its drawing is complete before the
    // image is used.
    p.drawImage(QRectF(0, 0, kDesign, kDesign), layer);
}

// The point given is the middle of the deck line; the hull reaches 5 units below it and the mast
// 26 above, before scaling by s.
void sailBoat(QPainter &p, QPointF at, double s)
{
    p.save();
    p.translate(at);
    p.scale(s, s);
    QPainterPath hull;
    hull.moveTo(-16, 0);
    hull.lineTo(16, 0);
    hull.lineTo(11, 5);
    hull.lineTo(-12, 5);
    hull.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 30));
    p.drawPath(hull);
    p.setPen(QPen(QColor(60, 40, 30), 1));
    p.drawLine(QPointF(0, 0), QPointF(0, -26));
    QPainterPath sail;
    sail.moveTo(1, -25);
    sail.quadTo(14, -14, 12, -2);
    sail.lineTo(1, -2);
    sail.closeSubpath();
    p.setPen(QPen(QColor(120, 60, 30), 0.6));
    p.setBrush(QColor(214, 130, 70));
    p.drawPath(sail);
    p.restore();
}

// Everything is placed relative to c, the centre of the 76 x 88 body. The body goes down before
// the ribs, caps and lettering, and the gold bead comes last to hide the roots of the tassel
// strands.
void lantern(QPainter &p, QPointF c)
{
    // Hook and cord.
    p.setPen(QPen(ink::kGoldDeep, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc() counts in sixteenths of a degree, so this is the upper half of the ellipse.
    p.drawArc(QRectF(c.x() - 6, c.y() - 70, 12, 12), 0, 180 * 16);
    p.drawLine(QPointF(c.x(), c.y() - 58), QPointF(c.x(), c.y() - 50));

    const QRectF body(c.x() - 38, c.y() - 44, 76, 88);
    QPainterPath shape;
    shape.addEllipse(body);
    QRadialGradient g(c + QPointF(-8, -10), 50);
    g.setColorAt(0, QColor(255, 150, 90));
    g.setColorAt(0.5, QColor(214, 44, 30));
    g.setColorAt(1, QColor(120, 14, 12));
    fillWithShadow(p, shape, g, QPen(QColor(110, 14, 10), 1.0), { 3, 4 }, 6);
    // Ribs of the frame.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 16, 12, 170), 1.0));
    // Ellipses of full height but narrower width look like upright ribs bent round a globe.
    for (double w : { 0.25, 0.55, 0.82 })
        p.drawEllipse(QRectF(c.x() - 38 * w, body.top(), 76 * w, body.height()));
    // Caps.
    for (double y : { body.top() - 5, body.bottom() - 4 }) {
        const QRectF cap(c.x() - 17, y, 34, 9);
        p.setPen(QPen(ink::kGoldDeep, 0.8));
        p.setBrush(goldAcross(cap));
        p.drawRoundedRect(cap, 2, 2);
    }
    ink::drawVerticalText(p, QStringLiteral("天后"), QPointF(c.x(), c.y() - 24), 22, ink::kGoldPale, 1.05);
    // Tassel below.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const double dx = (i - 3) * 1.6;
        p.setBrush(i % 2 ? QColor(200, 34, 26) : QColor(150, 20, 14));
        p.drawPath(brushStroke(
            { c + QPointF(dx * 0.3, 49), c + QPointF(dx, 62), c + QPointF(dx * 1.4, 76) }, 2.6, 0.8, 0.3));
    }
    p.setBrush(ink::kGold);
    p.drawEllipse(c + QPointF(0, 50), 3.4, 3.4);
}

// ---- 诸葛: fan and trigrams -----------------------------------------------

void baguaRing(QPainter &p, QPointF c)
{
    auto octagon = [&](double r) {
        QPolygonF poly;
        for (int i = 0; i < 8; ++i) {
            // The extra 22.5 degrees puts the first two corners at -112.5 and -67.5 degrees, one
            // on either side of straight up. That gives the octagon a flat side at the top and at
            // each 45 degree turn, where the trigrams go.
            const double a = (i * 45 - 90 - 22.5) * std::numbers::pi / 180;
            poly << c + QPointF(std::cos(a), std::sin(a)) * r;
        }
        return poly;
    };
    QPainterPath ring;
    ring.addPolygon(octagon(94));
    ring.addPolygon(octagon(60));
    // With the odd-even rule the area inside both octagons counts as outside, which leaves the
    // ring open in the middle.
    ring.setFillRule(Qt::OddEvenFill);
    QRadialGradient g(c, 94);
    g.setColorAt(0.6, QColor(30, 40, 36));
    g.setColorAt(1.0, QColor(12, 20, 18));
    fillWithShadow(p, ring, g, QPen(ink::kGold, 1.6), { 3, 4 }, 6);
    p.setPen(QPen(ink::withAlpha(ink::kGold, 170), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(octagon(89));
    p.drawPolygon(octagon(64));

    // Earlier Heaven order, south at the top, lines read from the centre out.
    const int order[8] = { 7, 6, 2, 4, 0, 1, 5, 3 }; // 乾 巽 坎 艮 坤 震 离 兑, clockwise from the top
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        // Turning about c before drawing at (0, -77) sends the trigram to its side of the ring and
        // keeps its lowest line facing the centre.
        p.rotate(i * 45);
        trigram(p, QPointF(0, -77), 30, 4.2, order[i], ink::kGoldPale);
        p.restore();
    }
}

// A light disc is laid down first and the dark half painted over it. The dark path runs from the
// top along the left rim to the bottom, back to the centre round the left of the lower small
// circle, and up round the right of the upper one. The dark half thus has its head at the top, so
// the light dot goes there and the dark dot below.
void taiji(QPainter &p, QPointF c, double r)
{
    p.setPen(QPen(ink::kGold, 1.2));
    p.setBrush(QColor(246, 240, 226));
    p.drawEllipse(c, r, r);
    QPainterPath dark;
    dark.moveTo(c + QPointF(0, -r));
    dark.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, 180);
    dark.arcTo(QRectF(c.x() - r / 2, c.y(), r, r), 270, -180);
    dark.arcTo(QRectF(c.x() - r / 2, c.y() - r, r, r), 270, 180);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 28, 26));
    p.drawPath(dark);
    p.drawEllipse(c + QPointF(0, r / 2), r / 7, r / 7);
    p.setBrush(QColor(246, 240, 226));
    p.drawEllipse(c + QPointF(0, -r / 2), r / 7, r / 7);
}

// The quill end is at the origin and the tip at (0, -length), so the caller can fan feathers out
// by rotation alone. The tip colour comes in over the last 16 percent. Length should exceed 6, as
// the quill line runs from -2 to 4 short of the tip.
void feather(QPainter &p, double length, double width, const QColor &tipColour)
{
    QPainterPath vane;
    vane.moveTo(0, 0);
    vane.cubicTo(-width, -length * 0.3, -width * 1.05, -length * 0.82, 0, -length);
    vane.cubicTo(width * 1.05, -length * 0.82, width, -length * 0.3, 0, 0);
    QLinearGradient g(0, 0, 0, -length);
    g.setColorAt(0, QColor(222, 218, 206));
    g.setColorAt(0.45, QColor(252, 250, 244));
    g.setColorAt(0.84, QColor(238, 234, 224));
    g.setColorAt(1, tipColour);
    p.setPen(QPen(QColor(120, 116, 108), 0.7));
    p.setBrush(g);
    p.drawPath(vane);
    p.setPen(QPen(QColor(160, 150, 130), 0.8));
    p.drawLine(QPointF(0, -2), QPointF(0, -length + 4));
}

// A crane-feather fan, its round head over the centre of the trigram ring.
void featherFan(QPainter &p, QPointF headCentre, double angle)
{
    p.save();
    p.translate(headCentre);
    p.rotate(angle);
    p.translate(0, 34); // the clamp sits below the head
    // Feathers laid edge to edge: the outer ones shorter, so the head reads
    // as one rounded paddle; drawn from the sides in, the middle on top.
    constexpr int kHalf = 6;
    for (int step = kHalf; step >= 0; --step) {
        for (int side : { -1, 1 }) {
            // Step 0 is the middle feather, which has no mirror image; without this test it would
            // be drawn twice.
            if (step == 0 && side == 1)
                continue;
            const double a = side * step * 6.0;
            const double u = a / (kHalf * 6.0);
            p.save();
            p.rotate(a);
            // u is -1 or 1 at the outermost feathers, which stand at 36 degrees, and 0 in the
            // middle. Lengths go from 92 in the middle through 84.18 at 18 degrees to 60.72 at the
            // sides.
            feather(p, 92 * (1 - 0.34 * u * u), 8.5, QColor(120, 118, 110));
            p.restore();
        }
    }
    // Handle, then a round lacquer cover over the quills carrying a taiji.
    const QRectF handle(-3.5, 6, 7, 46);
    p.setPen(QPen(QColor(40, 20, 8), 0.8));
    p.setBrush(across(
        handle, { { 0, QColor(60, 30, 14) }, { 0.45, QColor(160, 98, 48) }, { 1, QColor(50, 24, 10) } }));
    p.drawRoundedRect(handle, 2, 2);
    p.setBrush(goldAcross(QRectF(-4.5, 50, 9, 5)));
    p.drawRect(QRectF(-4.5, 50, 9, 5));
    QPainterPath cover;
    cover.addEllipse(QPointF(0, 0), 13, 11);
    fillWithShadow(p, cover, QColor(30, 26, 24), QPen(ink::kGold, 1.4), { 1.5, 2 }, 3);
    p.restore();
    // Repeats the painter's translate, rotate and translate from above, so the two must be changed
    // together. Mapping just the anchor points lets the taiji stay upright and the tassel hang
    // straight while the fan leans. For a head at (96, 90) and an angle of -22.5 the taiji lands
    // near (109, 121.4).
    QTransform t;
    t.translate(headCentre.x(), headCentre.y());
    t.rotate(angle);
    t.translate(0, 34);
    taiji(p, t.map(QPointF(0, 0)), 8);
    tassel(p, t.map(QPointF(0, 56)));
}

// ---- shared card: incense burner and coins --------------------------------

void smoke(QPainter &p, QPointF from, double sway, quint32 seed)
{
    QVector<QPointF> pts;
    for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0;
        // The wisp rises 26 units, and its swing grows with height through the factor 0.4 + t. The
        // seed is a phase shift, not a random source, so equal arguments give the same wisp.
        pts << from + QPointF(sway * std::sin(t * 5.5 + seed) * (0.4 + t), -t * 26);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 140, 130, 70));
    // The same line is stroked twice, wide and faint, then narrow and denser, which gives the
    // smoke a soft edge round a core.
    p.drawPath(brushStroke(pts, 6, 0.4, 0.9));
    p.setBrush(QColor(120, 110, 100, 90));
    p.drawPath(brushStroke(pts, 2, 0.5, 0.5));
}

void incenseBurner(QPainter &p)
{
    // Incense sticks and their smoke go in first; the rim hides their feet.
    const struct {
        double x, lean, top;
    } sticks[] = { { 92, -5, 54 }, { 100, 0, 48 }, { 108, 5, 56 } };
    for (const auto &s : sticks) {
        const QPointF foot(s.x, 100);
        const QPointF tip(s.x + s.lean, s.top);
        // The sway follows the lean, giving 3, 5 and 7 from left to right, and the stick's x
        // serves as the seed so that the three wisps differ.
        smoke(p, tip, 5 + s.lean * 0.4, quint32(s.x));
        p.setPen(QPen(QColor(120, 50, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(foot, tip);
        QRadialGradient ember(tip, 5);
        ember.setColorAt(0, QColor(255, 230, 140));
        ember.setColorAt(0.4, QColor(240, 90, 30));
        // The same orange with zero alpha makes the glow fade out without a visible rim.
        ember.setColorAt(1, QColor(240, 90, 30, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(ember);
        p.drawEllipse(tip, 5, 5);
    }
    const QRectF span(50, 80, 100, 100);
    // Shared by the legs, bowl and ears, so the shading runs across the whole vessel and not anew
    // on each part.
    const QLinearGradient bronze = goldAcross(span);
    // Three legs curving out to small feet.
    for (double x : { 68.0, 100.0, 132.0 }) {
        // The outer legs stand 32 units from the middle and so splay by 5.76 to their own side;
        // the middle one gets 0 and stays straight. The bowl is painted after the legs, so it
        // overlaps their tops.
        const double out = (x - 100) * 0.18;
        QPainterPath leg;
        leg.moveTo(x - 7, 138);
        leg.lineTo(x + 7, 138);
        leg.cubicTo(x + 5 + out * 0.3, 152, x + 4 + out, 160, x + 7 + out, 168);
        leg.lineTo(x - 5 + out, 168);
        leg.cubicTo(x - 4 + out * 0.7, 160, x - 5 + out * 0.3, 152, x - 7, 138);
        leg.closeSubpath();
        p.setPen(QPen(QColor(90, 54, 14), 0.8));
        p.setBrush(bronze);
        p.drawPath(leg);
    }
    QPainterPath bowl;
    bowl.moveTo(52, 104);
    bowl.cubicTo(50, 138, 74, 152, 100, 152);
    bowl.cubicTo(126, 152, 150, 138, 148, 104);
    bowl.closeSubpath();
    fillWithShadow(p, bowl, bronze, QPen(QColor(90, 54, 14), 1.0), { 3, 4 }, 6);
    // Upright ears on the rim.
    for (double x : { 58.0, 142.0 }) {
        QPainterPath ear;
        ear.addRoundedRect(QRectF(x - 7, 80, 14, 22), 4, 4);
        QPainterPath hole;
        hole.addRoundedRect(QRectF(x - 3.5, 84, 7, 12), 2.5, 2.5);
        // The opening is cut out of the shape, not painted over, so the background shows through
        // the handle and the shadow is made from the pierced outline.
        ear = ear.subtracted(hole);
        fillWithShadow(p, ear, bronze, QPen(QColor(90, 54, 14), 0.8), { 1.5, 2 }, 2);
    }
    // Rim and the ash inside.
    const QRectF rim(50, 96, 100, 16);
    p.setPen(QPen(QColor(90, 54, 14), 1.0));
    p.setBrush(goldAcross(rim));
    p.drawEllipse(rim);
    p.setBrush(QColor(120, 110, 96));
    p.drawEllipse(rim.adjusted(6, 3, -6, -4));
    // Trigrams cast on the belly: 离, 乾, 坎.
    const int cast[3] = { 5, 7, 2 };
    // The middle trigram sits 2 units lower than its neighbours to follow the curve of the belly.
    for (int i = 0; i < 3; ++i)
        trigram(p, QPointF(76 + i * 24, 128 + (i == 1 ? 2 : 0)), 14, 2.4, cast[i], QColor(96, 58, 16));
}

void coin(QPainter &p, QPointF c, double r)
{
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    QPainterPath hole;
    hole.addRect(QRectF(c.x() - r * 0.25, c.y() - r * 0.25, r * 0.5, r * 0.5));
    // Cuts a real square hole, half the radius wide: 7 x 7 units for a radius of 14. The inner
    // frame drawn below is 0.72 of the radius, so it leaves a border round the hole.
    disc = disc.subtracted(hole);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    g.setColorAt(0, QColor(246, 214, 130));
    g.setColorAt(0.6, QColor(196, 140, 56));
    g.setColorAt(1, QColor(110, 70, 22));
    fillWithShadow(p, disc, g, QPen(QColor(96, 58, 16), 0.9), { 1.5, 2.5 }, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 76, 24), 0.9));
    p.drawEllipse(c, r * 0.84, r * 0.84);
    p.drawRect(QRectF(c.x() - r * 0.36, c.y() - r * 0.36, r * 0.72, r * 0.72));
}

} // namespace

// Draws three bars stacked about centre from the low three bits of lines, where a set bit is a
// solid bar and a clear one a broken bar. The value 5, binary 101, gives solid, broken, solid;
// higher bits are ignored. Painter state is saved and restored, so the caller's pen and brush
// survive.
void trigram(QPainter &p, QPointF centre, double width, double lineHeight, int lines, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double gap = lineHeight * 0.8;
    for (int k = 0; k < 3; ++k) {
        // Bit 0 is the lowest bar, since y grows downwards. Bars are 1.8 line heights apart, 7.56
        // for a height of 4.2, and the middle one is centred on centre.y.
        const double y = centre.y() + (1 - k) * (lineHeight + gap) - lineHeight / 2;
        const bool solid = (lines >> k) & 1;
        if (solid) {
            p.drawRect(QRectF(centre.x() - width / 2, y, width, lineHeight));
        } else {
            // Two pieces of 42 percent leave a gap of 16 percent: a width of 30 splits into 12.6,
            // 4.8 and 12.6.
            const double half = width * 0.42;
            p.drawRect(QRectF(centre.x() - width / 2, y, half, lineHeight));
            p.drawRect(QRectF(centre.x() + width / 2 - half, y, half, lineHeight));
        }
    }
    p.restore();
}

void guandi(QPainter &p, const QRectF &box)
{
    // The object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement and undo the mapping before anything was drawn.
    DesignSpace space(p, box);
    QTransform pose;
    pose.translate(92, 118);
    pose.rotate(22);
    pose.scale(0.94, 0.94);
    p.save();
    // Passing true combines the pose with the current transform. Without it the pose would replace
    // the mapping onto the box.
    p.setTransform(pose, true);
    glaiveShaft(p);
    glaiveBlade(p);
    glaiveCollar(p);
    p.restore();
    // Drawn after restore() so that the strands hang down instead of tilting with the glaive. The
    // collar's lower edge, (0, -27), maps to about (101.5, 94.5) in the design square.
    tassel(p, pose.map(QPointF(0, -27)));
    threadBoundBook(p, QRectF(112, 150, 62, 40), QColor(150, 40, 30), QString());
    p.save();
    p.translate(140, 146);
    p.rotate(-9);
    threadBoundBook(p, QRectF(-32, -22, 62, 42), QColor(40, 58, 110), QStringLiteral("春秋"));
    p.restore();
}

void huangDaXian(QPainter &p, const QRectF &box)
{
    DesignSpace space(p, box);
    cloud(p, QPointF(150, 108), 26, false, QColor(190, 226, 210), ink::kJade);
    cloud(p, QPointF(40, 36), 18, true, QColor(236, 214, 160), ink::kGoldDeep);
    // A wisp of the elixir's vapour rising towards the crane.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    // Painted before the gourd and crane, so its start at (60, 84) is tucked behind the stem.
    p.drawPath(brushStroke({ { 60, 84 }, { 70, 66 }, { 92, 64 }, { 104, 52 }, { 116, 52 } }, 7, 0.3, 0.1));
    gourd(p);
    crane(p);
    cloud(p, QPointF(112, 170), 20, true, QColor(190, 226, 210), ink::kJade);
}

void guanyin(QPainter &p, const QRectF &box)
{
    DesignSpace space(p, box);
    p.setPen(QPen(withAlpha(ink::kGold, 200), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(100, 96), 66, 66);
    p.setPen(QPen(withAlpha(ink::kGold, 110), 0.8));
    p.drawEllipse(QPointF(100, 96), 71, 71);
    // The twigs start at about (100, 31) and the vase is drawn last, so its mouth ellipse at y =
    // 30 covers their ends and they seem to grow out of it. The vase's foot likewise stands in
    // front of the petals.
    willowSpray(p);
    lotusThrone(p, QPointF(100, 170));
    pureVase(p);
}

void mazu(QPainter &p, const QRectF &box)
{
    DesignSpace space(p, box);
    // The halo must come before the sea, whose faded edges let it show through.
    ornament::drawHalo(p, QPointF(100, 80), 78, QColor(255, 214, 120), 0);
    seaWaves(p);
    lantern(p, QPointF(100, 82));
}

void zhuge(QPainter &p, const QRectF &box)
{
    DesignSpace space(p, box);
    baguaRing(p, QPointF(100, 100));
    featherFan(p, QPointF(96, 90), -22.5);
}

void shared(QPainter &p, const QRectF &box)
{
    DesignSpace space(p, box);
    p.save();
    // Enlarges the burner by 1.2 about (100, 120), which stays fixed. The feet move from y = 168
    // to 177.6 and the top of the highest smoke line from 22 to 2.4, so both remain within the
    // square. The coins come after restore() and keep their plain coordinates.
    p.translate(100, 120);
    p.scale(1.2, 1.2);
    p.translate(-100, -120);
    incenseBurner(p);
    p.restore();
    coin(p, QPointF(44, 178), 14);
    coin(p, QPointF(156, 178), 14);
    coin(p, QPointF(100, 192), 12);
}

} // namespace emblem
