/*
 * Paints frames, fittings, glows and lettering as vector shapes through the caller's QPainter. A
 * band is built in layers: a motif drawn in a unit cell is stretched and repeated into a strip,
 * and the strip is then turned onto each of the four sides. The exported drawing functions save
 * the painter's state and restore it on leaving, so their pens and brushes do not leak into later
 * calls. Later strokes cover earlier ones, which is why shadows and grounds are painted first.
 * cloudShape only returns geometry and leaves the painting to its caller.
 */
#include "Ornaments.h"

#include "Ink.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace ornament {
namespace {

// One 回 spiral in a unit cell; y = 1 is the inner edge of the band.
void meanderUnit(QPainterPath &path)
{
    const QPointF spiral[] = { { 0.0, 0.88 }, { 0.86, 0.88 }, { 0.86, 0.12 }, { 0.14, 0.12 }, { 0.14, 0.66 },
        { 0.64, 0.66 }, { 0.64, 0.34 }, { 0.36, 0.34 }, { 0.36, 0.50 } };
    path.moveTo(spiral[0]);
    for (const QPointF &pt : spiral)
        path.lineTo(pt);
    // The baseline leaves the cell at the same height, 0.88, at which the next cell enters, so
    // neighbouring spirals join into one continuous line.
    path.moveTo(0.86, 0.88);
    path.lineTo(1.0, 0.88);
}

// A curl of cloud: a scroll head and a tail flowing into the next unit.
void cloudUnit(QPainterPath &path)
{
    path.moveTo(0.0, 0.78);
    path.cubicTo(0.2, 0.78, 0.28, 0.7, 0.3, 0.52);
    path.cubicTo(0.32, 0.3, 0.58, 0.22, 0.66, 0.42);
    path.cubicTo(0.72, 0.58, 0.52, 0.66, 0.48, 0.52);
    path.moveTo(0.3, 0.52);
    // The tail ends at height 0.78, where the next unit begins, so the cloud line runs on
    // unbroken.
    path.cubicTo(0.36, 0.8, 0.8, 0.84, 1.0, 0.78);
    path.moveTo(0.66, 0.42);
    path.cubicTo(0.74, 0.22, 0.94, 0.26, 0.9, 0.44);
}

QPainterPath unitPath(BandPattern pattern)
{
    QPainterPath path;
    if (pattern == BandPattern::Meander)
        meanderUnit(path);
    else
        cloudUnit(path);
    return path;
}

// Strip coordinates: x runs along the side, y from the outer edge (0) inwards (1).
void drawStrip(QPainter &p, const QTransform &toDevice, double length, double width, BandPattern pattern,
    const QColor &line, int cornerUnits)
{
    // Rounding to a whole number of cells avoids a cut motif at the end of a side. A length of 320
    // with width 15.2 gives 21 cells, each stretched slightly to 15.24. The minimum of one keeps
    // the division below valid on very short sides.
    const int count = std::max(1, int(std::lround(length / width)));
    const double unit = length / count;
    const QPainterPath motif = unitPath(pattern);
    QPainterPath strip;
    for (int i = 0; i < count; ++i) {
        // With 24 cells and cornerUnits 3, cells 0 to 2 and 21 to 23 are kept. If a side has no
        // more than twice cornerUnits cells, none is skipped.
        if (cornerUnits > 0 && i >= cornerUnits && i < count - cornerUnits)
            continue;
        QTransform place;
        place.translate(i * unit, 0);
        place.scale(unit, width);
        // The geometry is mapped before the pen is applied, so strokes keep an even thickness
        // although a cell is scaled differently along and across the side.
        strip.addPath(place.map(motif));
    }

    QPen pen(line, width * (pattern == BandPattern::Meander ? 0.085 : 0.09), Qt::SolidLine, Qt::FlatCap,
        Qt::MiterJoin);
    if (pattern == BandPattern::Cloud)
        pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(toDevice.map(strip));
}

} // namespace

void drawBand(QPainter &p, const QRectF &outer, double width, BandPattern pattern, const QColor &ground,
    const QColor &line, int cornerUnits)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath band;
    band.addRect(outer);
    band.addRect(outer.adjusted(width, width, -width, -width));
    // Under the odd-even rule the inner rectangle cancels the outer one, so only the ring is
    // filled and whatever lies inside stays untouched.
    band.setFillRule(Qt::OddEvenFill);
    p.fillPath(band, ground);

    const double w = outer.width(), h = outer.height();
    // The motif keeps 12% of the width clear at both edges: a band of 20 has margins of 2.4 and a
    // motif 15.2 wide.
    const double inset = width * 0.12, bw = width - 2 * inset;
    const QRectF r = outer.adjusted(inset, inset, -inset, -inset);
    // Each side starts at its own corner and stops before the next one.
    drawStrip(
        p, QTransform(1, 0, 0, 1, r.left(), r.top()), w - 2 * inset - bw, bw, pattern, line, cornerUnits);
    // Maps (x, y) to (right - y, top + x), so this strip runs downwards with its inner edge to the
    // left. The four matrices are pure rotations that go clockwise round the frame; the motif is
    // turned but not mirrored, and the inward direction of y holds on each side.
    drawStrip(
        p, QTransform(0, 1, -1, 0, r.right(), r.top()), h - 2 * inset - bw, bw, pattern, line, cornerUnits);
    drawStrip(p, QTransform(-1, 0, 0, -1, r.right(), r.bottom()), w - 2 * inset - bw, bw, pattern, line,
        cornerUnits);
    drawStrip(
        p, QTransform(0, -1, 1, 0, r.left(), r.bottom()), h - 2 * inset - bw, bw, pattern, line, cornerUnits);

    if (cornerUnits == 0) {
        p.setPen(QPen(line, std::max(1.0, width * 0.06)));
        p.setBrush(Qt::NoBrush);
        // The half-unit offsets keep a rule one unit wide inside the band; without them half of
        // the stroke would fall beyond its edge.
        p.drawRect(outer.adjusted(0.5, 0.5, -0.5, -0.5));
        p.drawRect(outer.adjusted(width - 0.5, width - 0.5, -width + 0.5, -width + 0.5));
    }
    p.restore();
}

void drawDoubleRule(QPainter &p, const QRectF &rect, const QColor &colour, double gap, double width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width * 1.6));
    p.drawRect(rect);
    p.setPen(QPen(colour, width * 0.8));
    // The gap is measured between the centres of the strokes: a gap of 3 with width 1 leaves 3 -
    // 0.8 - 0.4 = 1.8 clear.
    p.drawRect(rect.adjusted(gap, gap, -gap, -gap));
    p.restore();
}

void drawCornerFittings(QPainter &p, const QRectF &rect, double size, const QColor &fill, const QColor &edge)
{
    // A ruyi head pointing into the corner, drawn for the top-left and mirrored.
    QPainterPath head;
    head.moveTo(0, size);
    head.lineTo(0, 0);
    head.lineTo(size, 0);
    head.cubicTo(size * 0.9, size * 0.3, size * 0.55, size * 0.2, size * 0.5, size * 0.42);
    head.cubicTo(size * 0.62, size * 0.55, size * 0.4, size * 0.72, size * 0.42, size * 0.5);
    head.cubicTo(size * 0.2, size * 0.55, size * 0.3, size * 0.9, 0, size);
    head.closeSubpath();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, std::max(0.8, size * 0.06)));
    p.setBrush(fill);
    // Negative scales flip the head about its own corner point, so the shape always extends into
    // rect.
    const QTransform corners[] = { QTransform(1, 0, 0, 1, rect.left(), rect.top()),
        QTransform(-1, 0, 0, 1, rect.right(), rect.top()),
        QTransform(1, 0, 0, -1, rect.left(), rect.bottom()),
        QTransform(-1, 0, 0, -1, rect.right(), rect.bottom()) };
    for (const QTransform &t : corners)
        p.drawPath(t.map(head));
    p.restore();
}

void drawHalo(QPainter &p, QPointF centre, double radius, const QColor &colour, int rays)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (rays > 0) {
        QPainterPath fan;
        for (int i = 0; i < rays; ++i) {
            const double a0 = 2 * std::numbers::pi * i / rays;
            // A ray fills 27.5% of its share of the circle: with 12 rays the step is 30 degrees
            // and the wedge 8.25.
            const double a1 = a0 + std::numbers::pi / rays * 0.55;
            fan.moveTo(centre);
            fan.lineTo(centre + QPointF(std::cos(a0), std::sin(a0)) * radius * 1.15);
            fan.lineTo(centre + QPointF(std::cos(a1), std::sin(a1)) * radius * 1.15);
            fan.closeSubpath();
        }
        // The fan's gradient reaches zero alpha at the ray tips, so the straight ends of the
        // wedges do not show. The round glow is painted over it afterwards.
        QRadialGradient rg(centre, radius * 1.15);
        rg.setColorAt(0.0, ink::withAlpha(colour, 70));
        rg.setColorAt(1.0, ink::withAlpha(colour, 0));
        p.setBrush(rg);
        p.drawPath(fan);
    }
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, ink::withAlpha(colour, 200));
    g.setColorAt(0.55, ink::withAlpha(colour, 110));
    g.setColorAt(1.0, ink::withAlpha(colour, 0));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void drawCartouche(QPainter &p, const QRectF &rect, const QString &text, const QColor &ribbon,
    const QColor &edge, const QColor &textColour, double pixelSize)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Both ends are cut inwards by this much at mid-height, so a ribbon 26 high loses 9.1 on each
    // side there; long text has to fit between the notches.
    const double notch = rect.height() * 0.35;
    QPainterPath shape;
    shape.moveTo(rect.left(), rect.top());
    shape.lineTo(rect.right(), rect.top());
    shape.lineTo(rect.right() - notch, rect.center().y());
    shape.lineTo(rect.right(), rect.bottom());
    shape.lineTo(rect.left(), rect.bottom());
    shape.lineTo(rect.left() + notch, rect.center().y());
    shape.closeSubpath();
    ink::paintSoftShadow(p, shape, QPointF(0, 1.5), 3, QColor(0, 0, 0, 90));

    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, ink::mix(ribbon, Qt::white, 0.18));
    g.setColorAt(1, ink::mix(ribbon, Qt::black, 0.22));
    p.setBrush(g);
    p.setPen(QPen(edge, 1.2));
    p.drawPath(shape);

    p.setPen(Qt::NoPen);
    p.setBrush(textColour);
    p.drawPath(ink::textPath(text, ink::kaiFont(pixelSize), rect));
    p.restore();
}

QPainterPath cloudShape(QPointF c, double size, bool mirrored)
{
    // Three swelling lobes over a flat base, with a curling tail.
    QPainterPath path;
    // The size is a scale, not a width: the outline's end points alone run from -1.25 to 0.9, so a
    // size of 10 gives a cloud more than 21 wide.
    const double s = size;
    path.moveTo(-0.9 * s, 0.2 * s);
    path.cubicTo(-1.0 * s, -0.2 * s, -0.55 * s, -0.35 * s, -0.4 * s, -0.15 * s);
    path.cubicTo(-0.35 * s, -0.6 * s, 0.25 * s, -0.65 * s, 0.3 * s, -0.2 * s);
    path.cubicTo(0.55 * s, -0.4 * s, 0.95 * s, -0.2 * s, 0.85 * s, 0.1 * s);
    path.cubicTo(1.15 * s, 0.15 * s, 1.1 * s, 0.4 * s, 0.9 * s, 0.35 * s);
    path.lineTo(-0.7 * s, 0.35 * s);
    path.cubicTo(-1.1 * s, 0.5 * s, -1.4 * s, 0.25 * s, -1.25 * s, 0.05 * s);
    path.cubicTo(-1.15 * s, -0.05 * s, -0.95 * s, 0.05 * s, -0.9 * s, 0.2 * s);
    path.closeSubpath();
    QTransform t;
    // QTransform applies the last call first, so the cloud is flipped about its own origin and
    // then moved; the other order would throw it to the far side of x = 0.
    t.translate(c.x(), c.y());
    if (mirrored)
        t.scale(-1, 1);
    return t.map(path);
}

void drawTitle(QPainter &p, const QPainterPath &glyphs, const QColor &top, const QColor &bottom,
    const QColor &edge, double edgeWidth)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ink::paintSoftShadow(p, glyphs, QPointF(1.5, 2.5), 4, QColor(40, 10, 0, 120));
    const QRectF b = glyphs.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    if (edgeWidth > 0) {
        // The pen is centred on the outline and the body painted afterwards hides its inner half,
        // hence the doubling: an edgeWidth of 1.2 leaves 1.2 showing outside the glyphs. Zero has
        // to skip this block, since Qt draws a pen of width 0 as a one-pixel line.
        p.setPen(QPen(edge, edgeWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(edge);
        p.drawPath(glyphs);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(glyphs);
    p.restore();
}

} // namespace ornament
