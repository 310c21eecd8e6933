// Trees, plants and rocks.

#include "InkMotifs.h"

#include "Ink.h"
#include "InkPose.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace motif {
namespace {

using detail::rnd;
using ink::brushStroke;

// Angles run clockwise from the positive x axis because y grows downwards on the canvas, so upward
// directions are negative: polar(-90, 10) is (0, -10), ten units straight up. A direction is
// mirrored left to right with 180 - angle, which the pine relies on when it is flipped.
QPointF polar(double degrees, double length)
{
    const double a = degrees * std::numbers::pi / 180;
    return { std::cos(a) * length, std::sin(a) * length };
}

// A flat cluster of pine needles over a soft wash: a shallow fan of short
// strokes, as the brush lays them.
void needlePad(QPainter &p, QPointF centre, double r, int alpha)
{
    // The gradient is a circle of 1.3 r but the ellipse is only 0.55 r high, so the wash fades out
    // at the sides and is cut while still faintly toned above and below. That gives the pad its
    // flat look.
    QRadialGradient wash(centre, r * 1.3);
    wash.setColorAt(0, inkTone(alpha / 3));
    wash.setColorAt(1, inkTone(0));
    p.setPen(Qt::NoPen);
    p.setBrush(wash);
    p.drawEllipse(centre, r * 1.35, r * 0.55);
    p.setPen(QPen(inkTone(alpha), std::max(0.6, r * 0.08), Qt::SolidLine, Qt::RoundCap));
    // All needles share one root slightly below the centre, so the fan sits over the wash instead
    // of rising out of it.
    const QPointF root = centre + QPointF(0, r * 0.2);
    // Eleven needles from -160 to -20 degrees, 14 apart, all pointing upwards. Those with i % 3 ==
    // 1 reach the full r and the others 0.8 r, which keeps the rim ragged.
    for (int i = 0; i <= 10; ++i)
        p.drawLine(root, root + polar(-160 + i * 14, r * (0.8 + 0.2 * ((i % 3) == 1))));
    p.setPen(QPen(inkTone(alpha), std::max(0.5, r * 0.06), Qt::SolidLine, Qt::RoundCap));
    // A second, thinner fan at half length from -150 to -30 degrees fills in the area near the
    // root.
    for (int i = 0; i <= 6; ++i)
        p.drawLine(root, root + polar(-150 + i * 20, r * 0.5));
}

// Draws one bent limb, then calls itself from the limb's end with less length, width and depth.
// Depth must not be negative, since 0 is the only stop. The counter k is shared by reference
// through the whole recursion, so each random draw uses a fresh index; adding or moving a draw
// shifts the indices of all later ones and changes the tree's shape.
void branchOut(
    QPainter &p, const Canvas &c, QPointF from, double angle, double length, double width, int depth, int &k)
{
    const QPointF bend = from + polar(angle + (rnd(c, k++) - 0.5) * 30, length * 0.5);
    const QPointF to = bend + polar(angle + (rnd(c, k++) - 0.5) * 24, length * 0.5);
    p.setBrush(inkTone(210));
    // The stroke is a filled shape that uses the current pen too, so the caller must have set
    // Qt::NoPen. Nothing in the recursion changes it.
    p.drawPath(brushStroke({ from, bend, to }, width, 0.9, 0.55));
    if (depth == 0)
        return;
    const double spread = 22 + 16 * rnd(c, k++);
    // The fork opens by the same spread on both sides, but each child draws its own length, so the
    // two halves do not match.
    branchOut(p, c, to, angle - spread, length * (0.62 + 0.15 * rnd(c, k++)), width * 0.62, depth - 1, k);
    branchOut(p, c, to, angle + spread, length * (0.62 + 0.15 * rnd(c, k++)), width * 0.62, depth - 1, k);
    // A side shoot may leave from the bend rather than the tip. It drops two levels at once, so
    // the depth >= 3 test keeps its depth at 1 or more and the recursion still ends at 0.
    if (depth >= 3 && rnd(c, k++) < 0.5)
        branchOut(
            p, c, bend, angle + (rnd(c, k++) < 0.5 ? -50 : 50), length * 0.45, width * 0.5, depth - 2, k);
}

// Fills with whatever brush and pen the caller has set. Aiming the middle 6 degrees to one side
// and the tip 4 degrees to the other gives the blade a slight curve.
void leafBlade(QPainter &p, QPointF root, double angle, double length, double width)
{
    p.drawPath(brushStroke(
        { root, root + polar(angle - 6, length * 0.5), root + polar(angle + 4, length) }, width, 0.25, 0.0));
}

} // namespace

void pine(QPainter &p, const Canvas &c, const Element &e)
{
    // The element's position is the foot of the trunk and its size the full height; everything
    // below is a fraction of h, so the tree scales as a whole.
    const QPointF foot = c.at(e.x, e.y);
    const double h = c.len(e.size);
    const double side = e.flip ? -1 : 1;
    const QVector<QPointF> trunk { foot, foot + QPointF(side * h * 0.04, -h * 0.35),
        foot + QPointF(-side * h * 0.01, -h * 0.7), foot + QPointF(side * h * 0.03, -h) };
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(220));
    p.drawPath(brushStroke(trunk, h * 0.085, 1.0, 0.45));
    // Scaly bark: short pale arcs down the trunk.
    const QVector<QPointF> line = ink::smoothPolyline(trunk, 6);
    p.setPen(QPen(QColor(252, 248, 236, 120), std::max(0.6, h * 0.008)));
    p.setBrush(Qt::NoBrush);
    // Starts at 3 and stops short of the end to keep bark off the foot and the thin top. The size
    // is signed, so a very short line merely gives no arcs.
    for (int i = 3; i < line.size() - 5; i += 4) {
        const double r = h * 0.018;
        // Qt counts arc angles in sixteenths of a degree, anticlockwise. From 200 through 140
        // degrees is the lower part of the ellipse, so each scale is a shallow cup.
        p.drawArc(QRectF(line[i].x() - r + (rnd(c, i) - 0.5) * h * 0.02, line[i].y() - r * 0.5, 2 * r, r),
            200 * 16, 140 * 16);
    }
    p.setPen(Qt::NoPen);

    // A bough's start as a fraction of the points along the trunk, its direction in polar degrees
    // and its length as a fraction of the height. The fraction must stay within 0 to 1, as it
    // becomes an index into the smoothed trunk.
    struct Bough {
        double at, angle, length;
    };
    const Bough boughs[] = { { 0.42, -8, 0.4 }, { 0.56, 188, 0.34 }, { 0.7, -20, 0.3 }, { 0.82, 196, 0.24 },
        { 0.94, -50, 0.14 } };
    for (const Bough &b : boughs) {
        const QPointF root = line[int(b.at * (line.size() - 1))];
        // Mirrors the direction without changing its rise: -8, slightly up to the right, becomes
        // 188, slightly up to the left.
        const double angle = e.flip ? 180 - b.angle : b.angle;
        const QPointF tip = root + polar(angle, h * b.length);
        // The middle is pushed down by 0.03 h so the bough sags between trunk and tip.
        const QPointF mid = (root + tip) / 2 + QPointF(0, h * 0.03);
        p.setPen(Qt::NoPen);
        p.setBrush(inkTone(210));
        p.drawPath(brushStroke({ root, mid, tip }, h * 0.032, 0.9, 0.3));
        // Pads shrink and pale from the tip inwards, with alpha 215, 180 and 150, so the foliage
        // is heaviest at the end of the bough.
        needlePad(p, tip + QPointF(0, -h * 0.015), h * 0.085, 215);
        needlePad(p, (mid + tip) / 2 + QPointF(0, -h * 0.03), h * 0.07, 180);
        needlePad(p, mid + QPointF(0, -h * 0.025), h * 0.06, 150);
    }
    needlePad(p, trunk.last() + QPointF(0, -h * 0.01), h * 0.08, 220);
}

void willow(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF foot = c.at(e.x, e.y);
    const double h = c.len(e.size);
    const double side = e.flip ? -1 : 1;
    const QPointF crown = foot + QPointF(side * h * 0.06, -h * 0.5);
    // A soft mass of foliage behind the strands.
    QRadialGradient mass(crown + QPointF(side * h * 0.08, -h * 0.05), h * 0.42);
    mass.setColorAt(0, inkTone(40));
    mass.setColorAt(1, inkTone(0));
    p.setPen(Qt::NoPen);
    p.setBrush(mass);
    p.drawEllipse(crown + QPointF(side * h * 0.08, -h * 0.02), h * 0.44, h * 0.32);
    p.setBrush(inkTone(220));
    p.drawPath(brushStroke({ foot, foot + QPointF(-side * h * 0.03, -h * 0.26), crown }, h * 0.1, 1.0, 0.6));
    // Short boughs spread from the crown; long strands fall from all along them.
    const double reach[] = { 0.34, -0.26, 0.12, 0.22 };
    const double rise[] = { 0.16, 0.14, 0.22, 0.2 };
    for (int b = 0; b < 4; ++b) {
        const double dx = side * reach[b] * h;
        const QVector<QPointF> bough { crown, crown + QPointF(dx * 0.5, -h * rise[b]),
            crown + QPointF(dx, -h * rise[b] * 0.8) };
        p.setPen(Qt::NoPen);
        p.setBrush(inkTone(210));
        p.drawPath(brushStroke(bough, h * 0.035, 0.9, 0.2));
        const QVector<QPointF> along = ink::smoothPolyline(bough, 8);
        // Skipping the first three points keeps strands from bunching at the crown, where the four
        // boughs meet.
        for (int i = 3; i < along.size(); ++i) {
            const QPointF start = along[i];
            // A draw of 0.5 gives a strand of 0.46 h. The step of 50 per bough and the offset of
            // 25 for the sway keep those indices apart as long as a bough has at most 28 points.
            const double drop = h * (0.3 + 0.32 * rnd(c, b * 50 + i));
            const double sway = (dx > 0 ? 1 : -1) * h * 0.05 * rnd(c, b * 50 + i + 25);
            QPainterPath strand;
            strand.moveTo(start);
            // The first control point lies above the start, so the strand lifts a little before it
            // falls, swaying outwards on the side its bough reaches to.
            strand.cubicTo(start + QPointF(sway * 0.6, -h * 0.02), start + QPointF(sway * 1.4, drop * 0.5),
                start + QPointF(sway * 1.1, drop));
            p.setPen(QPen(inkTone(80 + int(90 * rnd(c, b * 50 + i + 7))), 0.7));
            p.setBrush(Qt::NoBrush);
            p.drawPath(strand);
        }
    }
    p.setPen(Qt::NoPen);
}

void bareTree(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF foot = c.at(e.x, e.y);
    const double h = c.len(e.size);
    p.setPen(Qt::NoPen);
    int k = 0;
    // Variant sets the recursion depth, with 4 for zero or negative values. Each further level
    // roughly doubles the strokes: depth 4 draws 1 + 2 + 4 + 8 + 16 = 31 limbs before any side
    // shoots. The trunk starts at -84 degrees, leaning right, or -96 when flipped.
    branchOut(p, c, foot, -90 + (e.flip ? -6 : 6), h * 0.42, h * 0.08, e.variant > 0 ? e.variant : 4, k);
}

void bamboo(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF foot = c.at(e.x, e.y);
    const double h = c.len(e.size);
    const int culms = 3;
    p.setPen(Qt::NoPen);
    for (int s = 0; s < culms; ++s) {
        const double x = foot.x() + (s - 1) * h * 0.13 + (rnd(c, s) - 0.5) * h * 0.05;
        // The middle culm has no lean and the outer two lean in opposite directions, apart
        // normally and towards each other when flipped.
        const double lean = (e.flip ? -1 : 1) * (s - 1) * 0.06;
        const double tall = h * (0.8 + 0.2 * rnd(c, 10 + s));
        const int segments = 6;
        const double seg = tall / segments;
        for (int i = 0; i < segments; ++i) {
            const QPointF a(x + lean * seg * i, foot.y() - seg * i);
            // Ending each segment 1.5 units lower than the next one begins leaves a small gap that
            // reads as the joint. The gap does not scale with h.
            const QPointF b(x + lean * seg * (i + 1), foot.y() - seg * (i + 1) + 1.5);
            // The middle culm and its leaves are darker, which sets it in front of the outer two.
            p.setBrush(inkTone(s == 1 ? 200 : 130));
            p.drawPath(brushStroke({ a, (a + b) / 2 + QPointF(0.4, 0), b }, h * 0.032, 0.9, 0.8));
            // The two lowest segments stay bare. Above them, leaf clusters change sides from joint
            // to joint, and adding s staggers neighbouring culms.
            if (i >= 2) {
                p.setBrush(inkTone(s == 1 ? 225 : 150));
                const double dir = (i + s) % 2 ? 1 : -1;
                // On the right the blades start from -20, 2 and 24 degrees, on the left from 200,
                // 178 and 156, the mirror image. The first points above the horizontal and the
                // last droops.
                for (int l = 0; l < 3; ++l)
                    leafBlade(p, b, (dir > 0 ? -20 : 200) + dir * (l * 22 + 10 * rnd(c, 30 + i * 3 + l)),
                        h * (0.14 + 0.05 * rnd(c, 60 + i + l)), h * 0.03);
            }
        }
    }
}

void plum(QPainter &p, const Canvas &c, const Element &e)
{
    // An old angular branch reaching in from one edge, with white blossoms (plum or apricot).
    const double side = e.flip ? -1 : 1;
    const QPointF root = c.at(e.x, e.y);
    const double s = c.len(e.size);
    const QVector<QPointF> limb { root, root + QPointF(side * s * 0.25, -s * 0.08),
        root + QPointF(side * s * 0.42, -s * 0.3), root + QPointF(side * s * 0.7, -s * 0.36),
        root + QPointF(side * s * 0.95, -s * 0.6) };
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(225));
    p.drawPath(brushStroke(limb, s * 0.06, 1.0, 0.25));
    // Both twigs start at points of the limb itself, so moving limb[2] or limb[3] carries its twig
    // along.
    p.drawPath(brushStroke({ limb[2], limb[2] + QPointF(side * s * 0.05, -s * 0.25),
                               limb[2] + QPointF(side * s * 0.16, -s * 0.4) },
        s * 0.03, 0.9, 0.2));
    p.drawPath(brushStroke(
        { limb[3], limb[3] + QPointF(side * s * 0.1, s * 0.1), limb[3] + QPointF(side * s * 0.22, s * 0.12) },
        s * 0.025, 0.9, 0.2));
    const QVector<QPointF> line = ink::smoothPolyline(limb, 6);
    for (int k = 0; k < 9; ++k) {
        // Skips the first four points so the root stays free of blossom, and keeps the index in
        // range: with 25 points a draw of 0.5 picks 4 + 10 = 14. Subtracting 0.6 instead of 0.5
        // moves the blossoms slightly above the branch.
        const QPointF at = line[4 + int(rnd(c, k) * (line.size() - 5))]
            + QPointF((rnd(c, 20 + k) - 0.5) * s * 0.14, (rnd(c, 40 + k) - 0.6) * s * 0.12);
        const double r = s * (0.025 + 0.012 * rnd(c, 60 + k));
        // White petals drawn in outline (圈花), so they stand out from the paper.
        p.setPen(QPen(inkTone(150), std::max(0.5, r * 0.14)));
        for (int petal = 0; petal < 5; ++petal) {
            p.setBrush(QColor(252, 248, 238, 235));
            // Petal centres lie r from the middle and 72 degrees apart, about 1.18 r from each
            // other, so petals of radius 0.8 r overlap. They leave a small hole of 0.2 r in the
            // centre, which the yellow eye of 0.35 r covers.
            p.drawEllipse(at + polar(petal * 72 + 18, r), r * 0.8, r * 0.8);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(206, 170, 90));
        p.drawEllipse(at, r * 0.35, r * 0.35);
    }
}

void lotus(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF at = c.at(e.x, e.y);
    const double s = c.len(e.size);
    p.setPen(Qt::NoPen);
    // Broad leaves first, veined from the centre.
    for (int k = 0; k < 3; ++k) {
        // The middle leaf sits a little lower than the outer two, and the radii fall from 0.28 s
        // to 0.24 s and 0.20 s, left to right.
        const QPointF leaf = at + QPointF((k - 1) * s * 0.45, (k == 1 ? 0.05 : -0.02) * s);
        const double r = s * (0.28 - 0.04 * k);
        QRadialGradient g(leaf, r);
        g.setColorAt(0, inkTone(60));
        g.setColorAt(1, inkTone(150));
        p.setBrush(g);
        p.drawEllipse(leaf, r, r * 0.42);
        p.setPen(QPen(QColor(250, 246, 234, 130), 0.6));
        // 0.785 is about a quarter of pi, so the eight veins are 45 degrees apart before
        // flattening. Their reach of 0.9 r by 0.38 r stays inside the leaf's r by 0.42 r.
        for (int v = 0; v < 8; ++v)
            p.drawLine(leaf, leaf + QPointF(std::cos(v * 0.785) * r * 0.9, std::sin(v * 0.785) * r * 0.38));
        p.setPen(Qt::NoPen);
    }
    // One flower on its stalk.
    const QPointF flower = at + QPointF(s * 0.12, -s * 0.42);
    p.setBrush(inkTone(180));
    p.drawPath(brushStroke(
        { at + QPointF(s * 0.08, 0), at + QPointF(s * 0.14, -s * 0.2), flower }, s * 0.025, 0.8, 0.8));
    // Each petal is drawn upright with its base at the origin and then turned, from -48 to 48
    // degrees, so later petals overlap those to their left. Save and restore keep the turns from
    // adding up and bring back the empty pen.
    for (int i = -2; i <= 2; ++i) {
        p.save();
        p.translate(flower);
        p.rotate(i * 24);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(-s * 0.07, -s * 0.06, -s * 0.04, -s * 0.17, 0, -s * 0.2);
        petal.cubicTo(s * 0.04, -s * 0.17, s * 0.07, -s * 0.06, 0, 0);
        // Given in the petal's own coordinates, so the blend from pale base to pink tip turns with
        // it.
        QLinearGradient g(0, 0, 0, -s * 0.2);
        g.setColorAt(0, QColor(250, 240, 236, 230));
        g.setColorAt(1, QColor(214, 90, 120, 230));
        p.setBrush(g);
        p.setPen(QPen(inkTone(120), 0.5));
        p.drawPath(petal);
        p.restore();
    }
}

namespace {

// Variant 1 of the reeds: a clump of orchid (兰), long leaves arching both ways and two small
// pale flowers on thin stalks.
void orchid(QPainter &p, const Canvas &c, QPointF at, double s)
{
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 7; ++k) {
        const double side = k % 2 ? 1 : -1;
        // Odd leaves go right and even ones left. The third point is the highest and the tip falls
        // back to 0.8 of the rise, which makes the arch.
        const double reach = s * (0.35 + 0.4 * rnd(c, k));
        const double rise = s * (0.45 + 0.4 * rnd(c, 10 + k));
        const QPointF root = at + QPointF((rnd(c, 20 + k) - 0.5) * s * 0.08, 0);
        const QVector<QPointF> leaf { root, root + QPointF(side * reach * 0.25, -rise * 0.7),
            root + QPointF(side * reach * 0.7, -rise), root + QPointF(side * reach, -rise * 0.8) };
        p.setBrush(inkTone(150 + int(80 * rnd(c, 30 + k))));
        p.drawPath(brushStroke(leaf, std::max(1.0, s * 0.03), 0.6, 0.0));
    }
    for (int f = 0; f < 2; ++f) {
        const QPointF top = at + QPointF((f ? 0.16 : -0.1) * s, -s * (0.5 + 0.12 * f));
        p.setPen(QPen(inkTone(130), std::max(0.5, s * 0.008)));
        p.setBrush(Qt::NoBrush);
        p.drawLine(at, top);
        p.setPen(QPen(inkTone(140), std::max(0.5, s * 0.01)));
        p.setBrush(QColor(248, 242, 220, 230));
        // Petals at -150, -90 and -30 degrees open upwards, symmetrical about the stalk's top.
        for (int petal = 0; petal < 3; ++petal)
            p.drawEllipse(top + polar(-150 + petal * 60, s * 0.035), s * 0.028, s * 0.016);
        p.setPen(Qt::NoPen);
    }
}

} // namespace

void reeds(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF at = c.at(e.x, e.y);
    const double s = c.len(e.size);
    if (e.variant == 1)
        return orchid(p, c, at, s);
    const double lean = e.flip ? -1 : 1;
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 9; ++k) {
        // The index offsets of 20 between uses are wider than the nine blades, so no two draws
        // here share an index.
        const QPointF root = at + QPointF((rnd(c, k) - 0.5) * s * 0.5, 0);
        const double h = s * (0.5 + 0.5 * rnd(c, 20 + k));
        // The bend grows with the blade's own height, so tall blades bow further. All of them lean
        // the same way, as if in one wind.
        const double bend = lean * h * (0.15 + 0.3 * rnd(c, 40 + k));
        const QVector<QPointF> blade { root, root + QPointF(bend * 0.3, -h * 0.5), root + QPointF(bend, -h) };
        p.setBrush(inkTone(120 + int(90 * rnd(c, 60 + k))));
        p.drawPath(brushStroke(blade, std::max(1.0, s * 0.025), 0.9, 0.0));
        // Blades 0, 3 and 6 carry a head. Its small shift past the tip is in fixed units, not a
        // fraction of s.
        if (k % 3 == 0) { // a feathery head
            p.setBrush(inkTone(110));
            p.drawEllipse(root + QPointF(bend, -h) + QPointF(lean * 1.5, -2.5), s * 0.02, s * 0.05);
        }
    }
}

void rocks(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF foot = c.at(e.x, e.y);
    const double s = c.len(e.size);
    for (int k = 0; k < 2; ++k) {
        const double w = s * (k == 0 ? 1.0 : 0.6);
        // The smaller rock is drawn second, in front. With widths s and 0.6 s it spans 0.25 s to
        // 0.85 s from the foot, overlapping the large one, which ends at 0.5 s; flipping puts it
        // on the left.
        const QPointF base = foot + QPointF((k == 0 ? 0 : (e.flip ? -1 : 1)) * s * 0.55, 0);
        // Runs from the left base over the peak to the right base. The peak must stay at index 2,
        // because the inner crease starts from it.
        QVector<QPointF> outline { base + QPointF(-w * 0.5, 0), base + QPointF(-w * 0.45, -w * 0.35),
            base + QPointF(-w * 0.15, -w * (0.6 + 0.1 * rnd(c, k))), base + QPointF(w * 0.2, -w * 0.5),
            base + QPointF(w * 0.45, -w * 0.3), base + QPointF(w * 0.5, 0) };
        QPainterPath body = ink::smoothPath(outline);
        // Closes the flat base for the fill only. The contour stroke uses the open outline, so no
        // ink line is drawn along the ground.
        body.closeSubpath();
        // Pale at the top and dark at the ground. A peak above 0.6 w simply keeps the pale end
        // tone, as gradients pad beyond their ends by default.
        QLinearGradient g(0, base.y() - w * 0.6, 0, base.y());
        g.setColorAt(0, inkTone(40));
        g.setColorAt(1, inkTone(130));
        p.setPen(Qt::NoPen);
        p.fillPath(body, g);
        p.setBrush(inkTone(220));
        p.drawPath(brushStroke(outline, std::max(1.2, w * 0.06), 0.7, 0.5));
        p.setBrush(inkTone(150));
        p.drawPath(brushStroke({ outline[2] + QPointF(0, w * 0.08), base + QPointF(-w * 0.05, -w * 0.25),
                                   base + QPointF(w * 0.05, -w * 0.05) },
            std::max(1.0, w * 0.04), 0.7, 0.1));
    }
}

void leaves(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF at = c.at(e.x, e.y);
    const double s = c.len(e.size);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 12; ++k) {
        // Scatters the leaves around the position over an area wider than it is high, s by 0.6 s
        // for draws between 0 and 1.
        const QPointF pos = at + QPointF((rnd(c, k) - 0.5) * s, (rnd(c, 30 + k) - 0.5) * s * 0.6);
        p.save();
        p.translate(pos);
        p.rotate(rnd(c, 60 + k) * 360);
        QPainterPath leaf;
        // The leaf is centred on the origin so that the rotation spins it in place. A quadratic
        // curve reaches only half way to its control point, so the leaf is 0.08 s long but just
        // 0.025 s thick.
        leaf.moveTo(-s * 0.04, 0);
        leaf.quadTo(0, -s * 0.025, s * 0.04, 0);
        leaf.quadTo(0, s * 0.025, -s * 0.04, 0);
        // Leaves 0, 4 and 8 are brown, and the rest are ink of varying strength.
        p.setBrush(k % 4 == 0 ? QColor(150, 116, 64, 200) : inkTone(150 + int(60 * rnd(c, 90 + k))));
        p.drawPath(leaf);
        p.restore();
    }
}

} // namespace motif
