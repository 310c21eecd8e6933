// Buildings, weapons and things made by hand.

#include "InkMotifs.h"

#include "Ink.h"
#include "InkPose.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace motif {
namespace {

using detail::kOchreAccent;
using detail::kPaperLine;
using detail::line;
using detail::poly;
using detail::Pose;
using detail::rnd;
using detail::stroke;
using ink::brushStroke;

// A tiled roof with upturned eaves; `base` is the eave line.
void roof(QPainter &p, double width, double base, double height, int alpha = 230)
{
    // The eaves reach past the given width by a tenth on either side and their tips rise by the
    // same amount. A width of 0.3 gives tips at x = -0.18 and 0.18, lifted 0.03 above the eave
    // line.
    const double half = width / 2, lift = width * 0.1;
    QPainterPath r;
    r.moveTo(-half - width * 0.1, base - lift);
    r.quadTo(-half * 0.9, base, -half * 0.6, base);
    r.lineTo(half * 0.6, base);
    r.quadTo(half * 0.9, base, half + width * 0.1, base - lift);
    // The ridge is 0.42 of the width and lies at base - height. The control points pull the slopes
    // inwards, which makes them sag like tiles instead of running straight.
    r.quadTo(half * 0.6, base - height * 0.4, half * 0.42, base - height);
    r.lineTo(-half * 0.42, base - height);
    r.quadTo(-half * 0.6, base - height * 0.4, -half - width * 0.1, base - lift);
    r.closeSubpath();
    // Only the brush is set here, so the outline follows whatever pen is current. Callers must be
    // back at Qt::NoPen before they ask for a roof, or its edge gets stroked.
    p.setBrush(inkTone(alpha));
    p.drawPath(r);
}

// The outline width of 0.012 is in pose units, so this belongs inside a Pose; with a painter in
// plain units the line would be a hair. It ends on Qt::NoPen, which the roofs and filled shapes
// drawn after it count on.
void wallBlock(QPainter &p, const QRectF &r, int alpha = 70)
{
    p.setBrush(inkTone(alpha));
    p.setPen(QPen(inkTone(200), 0.012));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
}

// Hangs three strands from one point, all sized by s. For s = 0.1 they end 0.1 below the start, at
// -0.05, 0 and 0.05 sideways. The ochre brush stays set afterwards.
void tassel(QPainter &p, QPointF at, double s)
{
    p.setBrush(kOchreAccent);
    for (int i = -1; i <= 1; ++i)
        p.drawPath(brushStroke(
            { at, at + QPointF(i * s * 0.3, s * 0.6), at + QPointF(i * s * 0.5, s) }, s * 0.3, 0.8, 0.2));
}

} // namespace

// Builds the tower from the ground up inside a Pose, with y holding the floor of the current
// storey. Later storeys are painted over earlier ones, so each wall stands in front of the roof
// below it.
void pagoda(QPainter &p, const Canvas &c, const Element &e)
{
    // A zero or negative variant falls back to seven storeys, which also keeps the division for
    // step away from zero.
    const int storeys = e.variant > 0 ? e.variant : 7;
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    double y = 0;
    // The storeys share a fixed height of 0.82, so more of them means lower ones, not a taller
    // tower: seven give about 0.117 each.
    const double step = 0.82 / storeys;
    for (int i = 0; i < storeys; ++i) {
        // Each storey is narrower than the first by a further 7.5 percent. The seventh (i = 6) is
        // 0.3 * 0.55 = 0.165 wide. The factor stays above zero only up to i = 13, so a count
        // beyond fourteen would turn the width negative.
        const double w = 0.3 * (1 - 0.075 * i);
        wallBlock(p, QRectF(-w * 0.36, y - step * 0.62, w * 0.72, step * 0.62), 60);
        p.setBrush(inkTone(210));
        p.drawRect(QRectF(-w * 0.08, y - step * 0.5, w * 0.16, step * 0.38)); // doorway
        // The eaves start at 0.6 of the step, slightly below the wall top at 0.62, so no gap shows
        // between them. The ridge ends at 0.96, just short of the next floor.
        roof(p, w, y - step * 0.6, step * 0.36);
        y -= step;
    }
    // After the loop y is the top of the last storey, -0.82, so the spire ends at -0.94 whatever
    // the number of storeys.
    line(p, { 0, y }, { 0, y - 0.12 }, 0.016, 230);
    p.setBrush(inkTone(230));
    // Three rings climb the spire at 0.03, 0.06 and 0.09 above its foot, their half-widths
    // shrinking from 0.018 to 0.012.
    for (int k = 0; k < 3; ++k)
        p.drawEllipse(QPointF(0, y - 0.03 - k * 0.03), 0.018 - k * 0.003, 0.01);
}

// Draws either a small open pavilion or, for variant 1, a wide hall with walls and a double roof.
// Both share the platform and the pillar loop and differ in w and the pillar count.
void pavilion(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    const bool hall = e.variant == 1;
    const double w = hall ? 1.0 : 0.6;
    wallBlock(p, QRectF(-w * 0.55, -0.06, w * 1.1, 0.06), 90); // platform
    const int pillars = hall ? 5 : 3;
    for (int i = 0; i < pillars; ++i) {
        // Dividing by pillars - 1 puts the first and last pillar exactly on the ends, so the count
        // must stay above one. The open pavilion gets x = -0.24, 0 and 0.24, the hall -0.4 to 0.4
        // in steps of 0.2.
        const double x = -w * 0.4 + w * 0.8 * i / (pillars - 1);
        line(p, { x, -0.06 }, { x, -0.36 }, 0.03, 220);
    }
    if (hall) {
        // The wall comes after the pillars but is filled with a faint tone, so the pillars still
        // show through it.
        wallBlock(p, QRectF(-w * 0.4, -0.36, w * 0.8, 0.3), 45);
        roof(p, w, -0.36, 0.2);
        // The upper roof starts at -0.54 while the lower ridge is at -0.56; the overlap of 0.02
        // joins the two tiers.
        roof(p, w * 0.6, -0.54, 0.12);
    } else {
        p.setPen(QPen(inkTone(200), 0.02));
        p.drawLine(QPointF(-w * 0.4, -0.16), QPointF(w * 0.4, -0.16)); // railing
        // The railing pen has to go before the roof is drawn, since roof() does not set a pen of
        // its own.
        p.setPen(Qt::NoPen);
        roof(p, w, -0.36, 0.26);
        // The finial starts at -0.6, inside the roof whose ridge is at -0.62, so its foot is not
        // seen floating.
        line(p, { 0, -0.6 }, { 0, -0.7 }, 0.02, 230);
    }
}

void hut(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    wallBlock(p, QRectF(-0.32, -0.34, 0.64, 0.34), 50);
    p.setBrush(inkTone(220));
    p.drawRect(QRectF(-0.08, -0.22, 0.14, 0.22));
    p.setBrush(inkTone(140));
    // The thatch starts at -0.3 while the wall top is at -0.34, so the eave hangs over the wall.
    p.drawPath(poly({ { -0.46, -0.3 }, { -0.1, -0.62 }, { 0.12, -0.62 }, { 0.46, -0.3 } }, false));
    p.setPen(QPen(inkTone(220), 0.014));
    for (int k = 0; k < 7; ++k) {
        // Multiplying by 0.4 gathers the straw lines towards the ridge. The outermost left line
        // runs from x = -0.36 at the eave to -0.134 at the top, while the middle one stays almost
        // upright.
        const double x = -0.36 + k * 0.11;
        p.drawLine(QPointF(x, -0.31), QPointF(x * 0.4 + 0.01, -0.6));
    }
    p.setPen(Qt::NoPen);
}

// One wall serves three states: 0 is intact with a gatehouse, 1 is ruined, and 2 is ruined with a
// watchtower at the left end. The tower is painted first, so the wall's wash lies over its lower
// part.
void cityWall(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    const bool fort = e.variant == 2;
    // The fort counts as ruined too, so it shares the broken merlons, the crack and the rubble,
    // and gets no gatehouse.
    const bool ruined = e.variant >= 1;
    const double h = 0.26;
    if (fort) {
        // A square watchtower of rammed earth at the wall's end, flat-topped, no roof.
        p.setBrush(inkTone(95));
        p.setPen(QPen(inkTone(210), 0.01));
        QPainterPath tower;
        tower.addRect(QRectF(-0.5, -h - 0.2, 0.18, h + 0.2));
        // The three merlons start at x = -0.5, -0.425 and -0.35 and are 0.03 wide, so the last one
        // ends at -0.32, flush with the tower's side. If the tower width changes, the 0.075
        // spacing must follow.
        for (int k = 0; k < 3; ++k)
            tower.addRect(QRectF(-0.5 + k * 0.075, -h - 0.245, 0.03, 0.05));
        // The merlons dip 0.005 into the tower, and simplified() merges them with it into one
        // outline. Without it the pen would also trace the edges where the rectangles overlap.
        p.drawPath(tower.simplified());
        p.setPen(Qt::NoPen);
        p.setBrush(inkTone(220));
        p.drawRect(QRectF(-0.43, -h - 0.12, 0.04, 0.05)); // loophole
    }
    QPainterPath wall;
    wall.moveTo(-0.5, 0);
    wall.lineTo(-0.5, -h);
    constexpr int kMerlons = 12;
    for (int i = 0; i < kMerlons; ++i) {
        // A merlon and the gap after it share a twelfth of the wall, half each. The cast to double
        // matters, because i / kMerlons in integers would be 0 for every i and stack the merlons
        // on the left edge.
        const double x0 = -0.5 + i / double(kMerlons), x1 = x0 + 0.5 / kMerlons;
        // Adding to top lowers it, since y grows downwards. In a ruin each merlon gets its own
        // offset from rnd, and those at i = 2, 6 and 10 sink a further 0.08, which opens breaches
        // at even distances.
        const double top = ruined ? -h + 0.09 * rnd(c, i) + (i % 4 == 2 ? 0.08 : 0) : -h;
        wall.lineTo(x0, top - 0.04);
        wall.lineTo(x1, top - 0.04);
        wall.lineTo(x1, top);
        // For the last merlon this ends at -0.5 + 11/12 + 1/12 = 0.5, so the line down to the
        // ground that follows is vertical.
        wall.lineTo(x1 + 0.5 / kMerlons, top);
    }
    wall.lineTo(0.5, 0);
    wall.closeSubpath();
    QPainterPath arch;
    arch.moveTo(-0.07, 0);
    arch.lineTo(-0.07, -0.1);
    // Starts at the left end of the circle and sweeps by a negative angle, which in Qt runs
    // clockwise, over the top to the right. The box is centred on y = -0.1, where the upright side
    // stops, so curve and sides meet without a step.
    arch.arcTo(QRectF(-0.07, -0.17, 0.14, 0.14), 180, -180);
    arch.lineTo(0.07, 0);
    arch.closeSubpath();
    p.setBrush(inkTone(80));
    p.setPen(QPen(inkTone(210), 0.01));
    p.drawPath(wall);
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(ruined ? 150 : 230));
    p.drawPath(arch);
    // Courses of brick.
    p.setPen(QPen(inkTone(110), 0.006));
    // The courses split the height of 0.26 into four, giving lines at -0.065, -0.13 and -0.195.
    for (int row = 1; row < 4; ++row)
        p.drawLine(QPointF(-0.5, -row * h / 4), QPointF(0.5, -row * h / 4));
    p.setPen(Qt::NoPen);
    if (ruined) {
        p.setBrush(inkTone(200));
        p.drawPath(brushStroke({ { 0.22, -0.25 }, { 0.26, -0.15 }, { 0.22, -0.06 } }, 0.012, 0.8, 0.1));
        // The rubble lies to the right of the arch, and k % 2 lifts every second block by its own
        // height.
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(0.3 + k * 0.04, -0.02 - (k % 2) * 0.02, 0.035, 0.02));
    } else {
        // The gatehouse foot is at -h - 0.04, exactly the crest of the intact merlons. A ruined
        // wall has no such level line, which is why only the intact one carries it.
        wallBlock(p, QRectF(-0.14, -h - 0.18, 0.28, 0.14), 50);
        roof(p, 0.36, -h - 0.18, 0.1);
    }
}

namespace {

// Variant 1 of the gate: a stone stele on a tortoise base, its face cut with columns of script.
void stele(QPainter &p)
{
    // Draws in the pose that gate() has already set up, so it must not be called with a bare
    // painter. The tortoise goes first, and the slab's foot at -0.12 is painted over its back.
    p.setBrush(inkTone(200));
    p.drawPath(poly({ { -0.34, 0.0 }, { -0.3, -0.1 }, { -0.1, -0.15 }, { 0.24, -0.13 }, { 0.36, -0.06 },
        { 0.44, -0.08 }, { 0.42, 0.0 } })); // the tortoise
    QLinearGradient g(-0.18, 0, 0.18, 0);
    // The light stop at 0.4 falls at x = -0.036, a little left of the middle, with darker tones
    // towards both edges, which gives the slab some roundness.
    g.setColorAt(0, inkTone(150));
    g.setColorAt(0.4, inkTone(60));
    g.setColorAt(1, inkTone(160));
    p.setBrush(g);
    p.setPen(QPen(inkTone(220), 0.014));
    QPainterPath slab;
    slab.moveTo(-0.16, -0.12);
    slab.lineTo(-0.16, -0.8);
    slab.quadTo(-0.16, -0.94, 0.0, -0.96);
    slab.quadTo(0.16, -0.94, 0.16, -0.8);
    slab.lineTo(0.16, -0.12);
    slab.closeSubpath();
    p.drawPath(slab);
    p.setPen(QPen(inkTone(150), 0.012));
    for (int col = 0; col < 4; ++col) {
        const double x = -0.09 + col * 0.06;
        // A dash of 0.025 every 0.05 leaves equal gaps, so the strokes read as script without
        // being characters. From -0.74 the last start below the limit is -0.24, making eleven
        // dashes in a column.
        for (double y = -0.74; y < -0.2; y += 0.05)
            p.drawLine(QPointF(x, y), QPointF(x, y + 0.025));
    }
    p.setPen(Qt::NoPen);
}

} // namespace

void gate(QPainter &p, const Canvas &c, const Element &e)
{
    // A memorial archway of three bays and four pillars.
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    // This comes after the Pose is made, so the stele takes the same place, size and flip as the
    // archway.
    if (e.variant == 1)
        return stele(p);
    for (double x : { -0.36, 0.36 })
        line(p, { x, 0 }, { x, -0.58 }, 0.05, 225);
    for (double x : { -0.14, 0.14 })
        line(p, { x, 0 }, { x, -0.74 }, 0.056, 230);
    for (double x : { -0.36, -0.14, 0.14, 0.36 })
        wallBlock(p, QRectF(x - 0.05, -0.06, 0.1, 0.06), 110); // plinths
    // The lower beam crosses the four pillars, while the upper one at -0.66 ties only the taller
    // middle pair.
    wallBlock(p, QRectF(-0.42, -0.5, 0.84, 0.045), 200);
    wallBlock(p, QRectF(-0.18, -0.66, 0.36, 0.04), 200);
    p.setBrush(QColor(250, 244, 226));
    p.setPen(QPen(inkTone(210), 0.012));
    p.drawRect(QRectF(-0.1, -0.79, 0.2, 0.12)); // blank plaque
    p.setPen(Qt::NoPen);
    roof(p, 0.46, -0.8, 0.12);
    roof(p, 0.22, -0.58, 0.08);
    // roof() draws around x = 0 and has no x argument, so the origin is moved over each side bay
    // instead. The second shift of -0.72 starts from 0.36 and ends at -0.36; restore() then undoes
    // both.
    p.save();
    p.translate(0.36, 0);
    roof(p, 0.2, -0.58, 0.08);
    p.translate(-0.72, 0);
    roof(p, 0.2, -0.58, 0.08);
    p.restore();
}

void bridge(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    QPainterPath deck;
    deck.moveTo(-0.55, 0.0);
    // A quadratic curve reaches half the height of its control point here, so the deck peaks at
    // -0.22 and its underside, from -0.34, at -0.17. The deck is therefore 0.05 thick at the
    // crown.
    deck.quadTo(0.0, -0.44, 0.55, 0.0);
    deck.lineTo(0.45, 0.0);
    deck.quadTo(0.0, -0.34, -0.45, 0.0);
    deck.closeSubpath();
    QPainterPath opening;
    opening.addEllipse(QRectF(-0.2, -0.2, 0.4, 0.4));
    QPainterPath span;
    span.moveTo(-0.45, 0);
    span.quadTo(0, -0.34, 0.45, 0);
    span.closeSubpath();
    p.setBrush(inkTone(70));
    // The circle of radius 0.2 rises above the underside of the deck at -0.17, so subtracting it
    // leaves two separate pieces of masonry with the water passage open between them. The deck is
    // painted afterwards and covers their upper edges.
    p.drawPath(span.subtracted(opening));
    p.setBrush(inkTone(225));
    p.drawPath(deck);
    p.setPen(QPen(inkTone(200), 0.012));
    for (int i = 1; i < 8; ++i) {
        const double t = -0.45 + i * 0.1125;
        const double y = -0.22 * (1 - (t / 0.5) * (t / 0.5)) * 1.5 - 0.02;
        p.drawLine(QPointF(t, y), QPointF(t, y - 0.06));
    }
    p.setPen(Qt::NoPen);
}

// Stands on its pommel with the tip at -1.0. The parts go on from blade to tassel, and each
// overlaps the one before, so the joints at guard and pommel do not show.
void sword(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip, e.variant);
    p.setBrush(inkTone(220));
    p.drawPath(poly(
        { { -0.028, -0.26 }, { -0.024, -0.92 }, { 0.0, -1.0 }, { 0.024, -0.92 }, { 0.028, -0.26 } }, false));
    p.setPen(QPen(kPaperLine, 0.008));
    p.drawLine(QPointF(0, -0.3), QPointF(0, -0.9));
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(240));
    p.drawPath(poly({ { -0.1, -0.24 }, { 0.0, -0.28 }, { 0.1, -0.24 }, { 0.0, -0.21 } }, false));
    p.drawRect(QRectF(-0.02, -0.22, 0.04, 0.17));
    p.drawEllipse(QPointF(0, -0.035), 0.035, 0.03);
    tassel(p, { 0, -0.01 }, 0.1);
}

void spear(QPainter &p, const Canvas &c, const Element &e)
{
    // The sign of variant says whether the spear is broken and its size goes to Pose, so 40 and
    // -40 share a pose but only -40 is broken. A variant of 0 is always whole.
    const bool broken = e.variant < 0;
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip, std::abs(e.variant));
    if (broken) {
        line(p, { 0, 0 }, { 0, -0.5 }, 0.022, 220);
        // The snapped half is drawn upright in a frame of its own, shifted and turned 62 degrees
        // clockwise, so it leans away from the stump. The frame must be restored before the early
        // return.
        p.save();
        p.translate(0.12, -0.12);
        p.rotate(62);
        line(p, { 0, 0 }, { 0, -0.42 }, 0.022, 220);
        p.setBrush(inkTone(235));
        p.drawPath(poly({ { -0.04, -0.42 }, { 0, -0.6 }, { 0.04, -0.42 }, { 0, -0.38 } }, false));
        p.restore();
        return;
    }
    line(p, { 0, 0 }, { 0, -0.86 }, 0.022, 220);
    p.setBrush(inkTone(235));
    p.drawPath(poly({ { -0.045, -0.86 }, { 0, -1.04 }, { 0.045, -0.86 }, { 0, -0.82 } }, false));
    tassel(p, { 0, -0.84 }, 0.09);
}

void bow(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip, e.variant);
    QPainterPath limb;
    limb.moveTo(-0.5, 0.0);
    // The two control points at -0.32 bring the middle of the limb to 0.75 of that, -0.24, while
    // the ends stay at y = 0, where the string is tied.
    limb.cubicTo(-0.3, -0.32, 0.3, -0.32, 0.5, 0.0);
    stroke(p, limb, 0.04);
    p.setPen(QPen(inkTone(140), 0.01));
    p.drawLine(QPointF(-0.5, 0), QPointF(0.5, 0));
    p.setPen(Qt::NoPen);
    // A steep variant of 60 or more, either way, leaves out the arrows. The check stands after the
    // pen has been reset, so returning here leaves the same pen state as running to the end.
    if (std::abs(e.variant) >= 60) // hung on a wall, its arrows put away
        return;
    // Three arrows lying by it.
    for (int k = 0; k < 3; ++k) {
        // The arrows lie below the string at y = 0.08, 0.15 and 0.22. Their shafts rise 0.04 to
        // the right, and the head is placed around that raised end.
        const double y = 0.08 + k * 0.07;
        line(p, { -0.45, y }, { 0.45, y - 0.04 }, 0.014, 220);
        p.setBrush(inkTone(235));
        p.drawPath(poly({ { 0.45, y - 0.07 }, { 0.54, y - 0.045 }, { 0.45, y - 0.01 } }, false));
        p.setBrush(inkTone(120));
        p.drawPath(
            poly({ { -0.45, y }, { -0.36, y - 0.05 }, { -0.32, y - 0.02 }, { -0.4, y + 0.02 } }, false));
    }
}

void flag(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    line(p, { 0, 0 }, { 0, -1.0 }, 0.025, 225);
    QPainterPath banner;
    banner.moveTo(0.01, -0.98);
    banner.cubicTo(0.15, -1.02, 0.3, -0.92, 0.48, -0.96);
    // Variant 1 cuts a notch into the free edge, running in to x = 0.38 and out again. Otherwise
    // the edge is one straight line. The lower hem continues from whichever end point was reached.
    if (e.variant == 1) {
        banner.lineTo(0.38, -0.82);
        banner.lineTo(0.48, -0.66);
    } else {
        banner.lineTo(0.5, -0.68);
    }
    banner.cubicTo(0.3, -0.64, 0.15, -0.74, 0.01, -0.7);
    banner.closeSubpath();
    p.setBrush(kOchreAccent);
    p.setPen(QPen(inkTone(210), 0.012));
    p.drawPath(banner);
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(235));
    p.drawEllipse(QPointF(0, -1.02), 0.025, 0.025);
}

void drum(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    // The crossed legs are painted before the body, so their upper ends at -0.42 disappear behind
    // its lower edge at -0.4.
    line(p, { -0.36, 0 }, { 0.2, -0.42 }, 0.04, 210);
    line(p, { 0.36, 0 }, { -0.2, -0.42 }, 0.04, 210);
    QLinearGradient g(-0.4, 0, 0.4, 0);
    g.setColorAt(0, inkTone(220));
    g.setColorAt(0.4, inkTone(110));
    g.setColorAt(1, inkTone(230));
    p.setBrush(g);
    p.drawPath(poly({ { -0.36, -0.74 }, { -0.42, -0.58 }, { -0.36, -0.4 }, { 0.36, -0.4 }, { 0.42, -0.58 },
        { 0.36, -0.74 } }));
    p.setBrush(QColor(240, 230, 206));
    p.setPen(QPen(inkTone(220), 0.014));
    // The skin is centred on -0.74, the top edge of the body, so its front half covers that edge
    // and the drum appears seen from slightly above.
    p.drawEllipse(QRectF(-0.36, -0.8, 0.72, 0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(kPaperLine);
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(QPointF(-0.3 + i * 0.1, -0.66), 0.014, 0.014);
    line(p, { 0.12, -0.84 }, { 0.5, -1.08 }, 0.025, 230);
    line(p, { -0.08, -0.84 }, { 0.3, -1.12 }, 0.025, 230);
}

namespace {

// Variant 1 of the bell: the same kind of frame over a well, a windlass with its rope and bucket.
void wellWindlass(QPainter &p)
{
    // Uses the pose set by bell(). The curb is laid first and the posts rise from its top at
    // -0.18.
    wallBlock(p, QRectF(-0.36, -0.18, 0.72, 0.18), 80); // the curb
    p.setPen(QPen(inkTone(120), 0.01));
    for (double x : { -0.18, 0.0, 0.18 })
        p.drawLine(QPointF(x, -0.18), QPointF(x, 0.0));
    p.setPen(Qt::NoPen);
    line(p, { -0.3, -0.18 }, { -0.3, -0.86 }, 0.045, 215);
    line(p, { 0.3, -0.18 }, { 0.3, -0.86 }, 0.045, 215);
    p.setBrush(inkTone(210));
    p.drawRect(QRectF(-0.22, -0.9, 0.44, 0.09)); // the drum
    line(p, { 0.3, -0.86 }, { 0.46, -0.78 }, 0.03, 220); // the crank
    p.setPen(QPen(inkTone(160), 0.01));
    // The rope runs from the underside of the drum, -0.9 + 0.09 = -0.81, to the rim of the bucket
    // at -0.42. Lowering the bucket means changing both this end and the bucket's points.
    p.drawLine(QPointF(0.0, -0.81), QPointF(0.0, -0.42));
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(200));
    p.drawPath(poly({ { -0.07, -0.42 }, { 0.07, -0.42 }, { 0.055, -0.3 }, { -0.055, -0.3 } }, false));
}

} // namespace

void bell(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    // The pose is already in place, so the well stands at the same spot and scale as the bell
    // would.
    if (e.variant == 1)
        return wellWindlass(p);
    line(p, { -0.42, 0.0 }, { -0.42, -1.0 }, 0.05, 215); // frame posts and beam
    line(p, { 0.42, 0.0 }, { 0.42, -1.0 }, 0.05, 215);
    line(p, { -0.52, -1.0 }, { 0.52, -1.0 }, 0.06, 225);
    // The short hanger bridges the beam at -1.0 and the crown of the bell at -0.86.
    line(p, { 0, -0.97 }, { 0, -0.86 }, 0.025, 210);
    QLinearGradient g(-0.3, 0, 0.3, 0);
    g.setColorAt(0, inkTone(235));
    g.setColorAt(0.35, inkTone(120));
    g.setColorAt(1, inkTone(235));
    p.setBrush(g);
    p.drawPath(poly(
        { { -0.14, -0.86 }, { 0.14, -0.86 }, { 0.2, -0.6 }, { 0.3, -0.28 }, { -0.3, -0.28 }, { -0.2, -0.6 } },
        false));
    p.setBrush(kPaperLine);
    // Nine bosses in three rows at -0.76, -0.69 and -0.62, centred on the bell.
    for (int r = 0; r < 3; ++r)
        for (int i = -1; i <= 1; ++i)
            p.drawEllipse(QPointF(i * 0.08, -0.76 + r * 0.07), 0.016, 0.016);
    p.setPen(QPen(kPaperLine, 0.012));
    p.drawLine(QPointF(-0.24, -0.4), QPointF(0.24, -0.4));
    p.setPen(Qt::NoPen);
}

namespace {

// Variant 1 of the tripod: an earthen jar (瓮), a round belly and a narrow mouth.
void earthenJar(QPainter &p)
{
    QLinearGradient g(-0.4, 0, 0.4, 0);
    g.setColorAt(0, inkTone(210));
    g.setColorAt(0.35, inkTone(90));
    g.setColorAt(1, inkTone(220));
    p.setBrush(g);
    p.setPen(QPen(inkTone(230), 0.02));
    p.drawPath(poly({ { -0.13, -0.8 }, { -0.3, -0.66 }, { -0.4, -0.42 }, { -0.3, -0.1 }, { -0.16, 0.0 },
        { 0.16, 0.0 }, { 0.3, -0.1 }, { 0.4, -0.42 }, { 0.3, -0.66 }, { 0.13, -0.8 } }));
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(235));
    // The rim reaches down to -0.79, a little past the top of the body at -0.8, and hides the
    // seam. Its width of 0.32 is slightly more than the mouth's 0.26, so it forms a lip.
    p.drawRect(QRectF(-0.16, -0.86, 0.32, 0.07)); // the rim
    p.setPen(QPen(kPaperLine, 0.012));
    p.drawLine(QPointF(-0.34, -0.5), QPointF(0.34, -0.5));
    p.setPen(Qt::NoPen);
}

} // namespace

void tripod(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    if (e.variant == 1)
        return earthenJar(p);
    p.setBrush(inkTone(225));
    // The feet spread as they go down: the outer legs move from x = 0.3 to 0.375 at the ground,
    // while the middle one stays at 0 because its offset is a product with x.
    for (double x : { -0.3, 0.0, 0.3 })
        p.drawPath(brushStroke({ { x, -0.3 }, { x * 1.1, -0.14 }, { x * 1.25, 0 } }, 0.07, 1.0, 0.6));
    QLinearGradient g(-0.45, 0, 0.45, 0);
    g.setColorAt(0, inkTone(230));
    g.setColorAt(0.35, inkTone(120));
    g.setColorAt(1, inkTone(235));
    p.setBrush(g);
    p.drawPath(
        poly({ { -0.44, -0.66 }, { 0.44, -0.66 }, { 0.38, -0.36 }, { 0.0, -0.26 }, { -0.38, -0.36 } }));
    for (double x : { -0.3, 0.3 }) {
        QPainterPath ear;
        ear.addRect(QRectF(x - 0.06, -0.84, 0.12, 0.18));
        QPainterPath hole;
        hole.addRect(QRectF(x - 0.03, -0.8, 0.06, 0.1));
        p.setBrush(inkTone(225));
        // The hole is cut out of the path instead of being painted light, so whatever lies behind
        // the vessel shows through the handle.
        p.drawPath(ear.subtracted(hole));
    }
    // A key-fret band round the belly: squared spirals between two lines, not a
    // row of rings, which reads as an emblem.
    p.setPen(QPen(kPaperLine, 0.014));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(-0.41, -0.62), QPointF(0.41, -0.62));
    p.drawLine(QPointF(-0.4, -0.46), QPointF(0.4, -0.46));
    // These keep the fret 0.02 clear of the two border lines at -0.62 and -0.46; move them
    // together with the lines.
    constexpr double kTop = -0.6, kBottom = -0.48;
    for (int i = 0; i < 6; ++i) {
        // Each spiral is 0.1 wide on a pitch of 0.125, which leaves a gap of 0.025. The sixth
        // starts at 0.265 and ends at 0.365, inside the band.
        const double x = -0.36 + i * 0.125;
        // One unbroken line goes up, across, down and back, then turns inside itself and stops
        // short of the bottom, which makes the squared spiral.
        p.drawPolyline(QPolygonF({ QPointF(x, kBottom), QPointF(x, kTop), QPointF(x + 0.1, kTop),
            QPointF(x + 0.1, kBottom), QPointF(x + 0.035, kBottom), QPointF(x + 0.035, kTop + 0.035),
            QPointF(x + 0.065, kTop + 0.035), QPointF(x + 0.065, kBottom - 0.03) }));
    }
    p.setPen(Qt::NoPen);
}

void crown(QPainter &p, const Canvas &c, const Element &e)
{
    // A ceremonial cap: a flat board on a tall crown, strings of beads hanging
    // from the board's front edge, a long pin through the crown.
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    QLinearGradient cap(-0.22, 0, 0.22, 0);
    cap.setColorAt(0, inkTone(200));
    cap.setColorAt(0.4, inkTone(90));
    cap.setColorAt(1, inkTone(210));
    p.setBrush(cap);
    p.drawPath(poly({ { -0.2, 0.0 }, { -0.22, -0.36 }, { -0.16, -0.46 }, { 0.16, -0.46 }, { 0.22, -0.36 },
        { 0.2, 0.0 } }));
    p.setPen(QPen(kPaperLine, 0.012));
    p.drawLine(QPointF(-0.18, -0.08), QPointF(0.18, -0.08));
    p.setPen(Qt::NoPen);
    // The pin is painted over the cap and ends at 0.42 on either side, where the two ochre knobs
    // cover its ends.
    line(p, { -0.42, -0.26 }, { 0.42, -0.26 }, 0.028, 235);
    p.setBrush(kOchreAccent);
    p.drawEllipse(QPointF(-0.42, -0.26), 0.035, 0.035);
    p.drawEllipse(QPointF(0.42, -0.26), 0.035, 0.035);
    p.setBrush(inkTone(240));
    p.drawPath(poly({ { -0.56, -0.5 }, { 0.5, -0.56 }, { 0.58, -0.5 }, { -0.5, -0.44 } }, false));
    for (int i = 0; i < 9; ++i) {
        const double x = -0.5 + i * 0.125;
        // Follows the slope of the board's front edge, which rises about 0.055 for each unit of x.
        // The strings start 0.01 above that edge at x = -0.5, so no gap opens between board and
        // string.
        const double top = -0.45 - (x + 0.5) * 0.055;
        p.setPen(QPen(inkTone(120), 0.006));
        p.drawLine(QPointF(x, top), QPointF(x, top + 0.26));
        p.setPen(Qt::NoPen);
        // Four beads at 0.062 apart put the lowest at 0.248, just inside the string's length of
        // 0.26. Odd beads are ochre and even ones ink.
        for (int b = 1; b <= 4; ++b) {
            p.setBrush(b % 2 ? kOchreAccent : inkTone(210));
            p.drawEllipse(QPointF(x, top + b * 0.062), 0.018, 0.018);
        }
    }
}

// Works in painter units without a Pose, so each offset is multiplied by r, and e.size is the
// radius, not the full width. flip and variant have no effect here.
void mirror(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF at = c.at(e.x, e.y);
    const double r = c.len(e.size);
    // The centre of the light is shifted up and to the left, and the radius of 1.4 r lets the tone
    // fall off across the whole disc instead of ending at a visible ring.
    QRadialGradient g(at - QPointF(r * 0.3, r * 0.3), r * 1.4);
    g.setColorAt(0, QColor(252, 250, 242));
    g.setColorAt(1, inkTone(60));
    // The lower bound keeps the rim visible on a small mirror: at r = 10 a tenth would be 1.0, so
    // 1.5 is used, while from r = 15 on the rim grows with the mirror.
    p.setPen(QPen(inkTone(220), std::max(1.5, r * 0.1)));
    p.setBrush(g);
    p.drawEllipse(at, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inkTone(120), 0.8));
    p.drawEllipse(at, r * 0.72, r * 0.72);
    p.drawEllipse(at, r * 0.3, r * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(230));
    p.drawEllipse(at, r * 0.12, r * 0.12);
    p.setBrush(kOchreAccent);
    // The cord starts at the knob and ends 1.4 r below the centre, so it hangs out past the rim.
    p.drawPath(brushStroke(
        { at + QPointF(0, r * 0.1), at + QPointF(r * 0.2, r * 0.5), at + QPointF(r * 0.1, r * 1.4) },
        std::max(1.2, r * 0.08), 0.8, 0.3));
}

void lantern(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    // The lantern hangs above its anchor point: the cord begins at -1.0 and the tassel ends at
    // -0.05, so (x, y) marks the bottom, not the hook.
    line(p, { 0, -1.0 }, { 0, -0.78 }, 0.02, 210);
    p.setBrush(inkTone(230));
    p.drawRect(QRectF(-0.12, -0.8, 0.24, 0.05));
    p.drawRect(QRectF(-0.12, -0.3, 0.24, 0.05));
    // Oiled paper lit from inside: warm white at the heart, ochre at the rim.
    QRadialGradient g(QPointF(-0.05, -0.55), 0.35);
    g.setColorAt(0, QColor(252, 240, 206, 235));
    g.setColorAt(1, QColor(206, 168, 100, 235));
    p.setBrush(g);
    // The body is painted after the two caps and covers their inner edges, so they look fitted to
    // it.
    p.drawEllipse(QRectF(-0.24, -0.76, 0.48, 0.48));
    p.setPen(QPen(inkTone(140), 0.012));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(-0.12, -0.76, 0.24, 0.48));
    p.setPen(Qt::NoPen);
    tassel(p, { 0, -0.25 }, 0.2);
}

void kite(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    p.setBrush(QColor(250, 244, 226));
    p.setPen(QPen(inkTone(220), 0.02));
    // The anchor is the crossing of the two spars, not the tail, and the height below it (0.34)
    // exceeds that above (0.3).
    p.drawPath(poly({ { 0, -0.3 }, { 0.22, 0 }, { 0, 0.34 }, { -0.22, 0 } }, false));
    p.drawLine(QPointF(0, -0.3), QPointF(0, 0.34));
    p.drawLine(QPointF(-0.22, 0), QPointF(0.22, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(kOchreAccent);
    p.drawEllipse(QPointF(0, 0), 0.06, 0.06);
    QPainterPath tail;
    tail.moveTo(0, 0.34);
    tail.cubicTo(0.1, 0.5, -0.1, 0.6, 0.05, 0.8);
    p.setPen(QPen(inkTone(170), 0.012));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setPen(QPen(inkTone(120), 0.008));
    // The string runs 2.2 units down and 1.1 to the side, far beyond the kite itself. With a size
    // of 0.1 it ends 0.22 of the canvas width below the anchor, so a scene has to leave room for
    // it.
    p.drawLine(QPointF(0, 0.05), QPointF(-1.1, 2.2)); // string down to the flyer
    p.setPen(Qt::NoPen);
}

void ball(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF at = c.at(e.x, e.y);
    const double r = c.len(e.size);
    // As in the mirror, r is the radius in painter units and the pen has a lower bound, so a tiny
    // ball still shows its outline.
    p.setPen(QPen(inkTone(220), std::max(0.8, r * 0.12)));
    p.setBrush(QColor(250, 244, 226));
    p.drawEllipse(at, r, r);
    p.setPen(QPen(kOchreAccent, std::max(0.8, r * 0.16)));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, so 360 * 16 is a full turn. The box is r wide and
    // 2r high, which makes the seam a narrow ellipse that touches the ball at top and bottom.
    p.drawArc(QRectF(at.x() - r * 0.5, at.y() - r, r, r * 2), 0, 360 * 16);
    p.drawLine(at - QPointF(r, 0), at + QPointF(r, 0));
    p.setPen(Qt::NoPen);
}

void fire(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    // Listed from back to front: the two side flames, then the tallest over them, then a small one
    // in front. Reordering the table changes which flame covers which.
    const struct {
        double x, h, w;
    } tongues[] = { { -0.2, 0.6, 0.16 }, { 0.18, 0.7, 0.18 }, { 0.0, 1.0, 0.22 }, { -0.06, 0.5, 0.12 } };
    for (const auto &t : tongues) {
        QPainterPath flame;
        flame.moveTo(t.x - t.w, 0);
        // The tip leans to the right by 0.3 of the half-width. The tallest flame stands on -0.22
        // to 0.22 and ends at (0.066, -1.0).
        flame.cubicTo(t.x - t.w * 1.2, -t.h * 0.4, t.x - t.w * 0.2, -t.h * 0.6, t.x + t.w * 0.3, -t.h);
        flame.cubicTo(t.x + t.w * 0.2, -t.h * 0.6, t.x + t.w * 1.3, -t.h * 0.4, t.x + t.w, 0);
        flame.closeSubpath();
        // The gradient is rebuilt for each flame because it runs from the base to that flame's own
        // tip; a shared one would leave short flames dark to the end.
        QLinearGradient g(0, 0, 0, -t.h);
        g.setColorAt(0, QColor(150, 96, 44, 220)); // flames in ochre wash, not red
        g.setColorAt(1, QColor(232, 196, 120, 200));
        p.setBrush(g);
        p.setPen(QPen(inkTone(170), 0.012));
        p.drawPath(flame);
    }
    p.setPen(Qt::NoPen);
}

void smoke(QPainter &p, const Canvas &c, const Element &e)
{
    // Two soft ribbons twisting upwards, widening as they thin out.
    const QPointF at = c.at(e.x, e.y);
    const double s = c.len(e.size);
    // No Pose is made here, so the pen has to be cleared by hand, or a pen left by an earlier
    // drawing would outline the ribbons.
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 2; ++k) {
        QVector<QPointF> pts;
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0;
            // The two ribbons swing to opposite sides and k * 1.7 shifts their phase, so they
            // cross instead of mirroring each other. The term 0.12 * t leans both to the right, by
            // 0.12 s at the top.
            pts << at + QPointF((k ? 1 : -1) * s * 0.1 * std::sin(t * 3.4 + k * 1.7) + s * 0.12 * t, -t * s);
        }
        // The points were gathered from the source upwards. Reversed, the stroke starts at the
        // top, and the order matters because brushStroke gets different values for its last two
        // arguments.
        std::reverse(pts.begin(), pts.end());
        // A wide faint stroke goes down first and a narrow darker one, a quarter as wide, over it,
        // which gives a soft edge round a denser core.
        p.setBrush(inkTone(34));
        p.drawPath(brushStroke(pts, s * 0.2, 0.5, 0.1));
        p.setBrush(inkTone(60));
        p.drawPath(brushStroke(pts, s * 0.05, 0.2, 0.4));
    }
}

void board(QPainter &p, const Canvas &c, const Element &e)
{
    // Seen a little from above: the top narrows to the back, four stubby legs below.
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    for (double x : { -0.42, 0.42 })
        line(p, { x, -0.2 }, { x * 1.02, 0.0 }, 0.06, 220);
    // The near edge is 1.0 long and the far edge 0.8. The grid and the stones are derived from
    // these four corners, so the view can be changed here alone.
    const QPointF nearLeft(-0.5, -0.24), nearRight(0.5, -0.24), farRight(0.4, -0.46), farLeft(-0.4, -0.46);
    p.setBrush(inkTone(200));
    // The front face of the slab, hanging 0.06 below the near edge of the top.
    p.drawRect(QRectF(-0.5, -0.24, 1.0, 0.06));
    p.setBrush(QColor(226, 206, 160));
    p.setPen(QPen(inkTone(210), 0.012));
    p.drawPath(poly({ nearLeft, nearRight, farRight, farLeft }, false));
    p.setPen(QPen(inkTone(120), 0.006));
    constexpr int kLines = 7;
    // Starting at 1 and stopping before kLines leaves out the borders, which the outline has
    // already drawn, so there are six lines each way.
    for (int i = 1; i < kLines; ++i) {
        const double t = double(i) / kLines;
        // Points at the same fraction on opposite edges are joined. The first line runs from front
        // to back and closes in towards the back, the second runs across.
        p.drawLine(nearLeft + (nearRight - nearLeft) * t, farLeft + (farRight - farLeft) * t);
        p.drawLine(nearLeft + (farLeft - nearLeft) * t, nearRight + (farRight - nearRight) * t);
    }
    p.setPen(Qt::NoPen);
    // Turns board fractions into a point: u goes left to right along both edges, v from the near
    // edge to the far one. For (0.5, 0.5) the edge points are (0, -0.24) and (0, -0.46), giving
    // (0, -0.35).
    auto at = [&](double u, double v) {
        const QPointF nearPoint = nearLeft + (nearRight - nearLeft) * u;
        const QPointF farPoint = farLeft + (farRight - farLeft) * u;
        return nearPoint + (farPoint - nearPoint) * v;
    };
    // The positions are sevenths rounded to two places (2/7 = 0.29, 3/7 = 0.43, 4/7 = 0.57, 5/7 =
    // 0.71), so stones sit on crossings. They must be redone if kLines changes. The third value is
    // 1 for dark and 0 for light.
    const double stones[][3] = { { 0.29, 0.29, 1 }, { 0.43, 0.43, 0 }, { 0.57, 0.29, 1 }, { 0.43, 0.57, 1 },
        { 0.71, 0.57, 0 }, { 0.29, 0.71, 0 }, { 0.57, 0.71, 1 } };
    for (const auto &s : stones) {
        p.setBrush(s[2] > 0 ? inkTone(240) : QColor(252, 250, 242));
        // Light stones need an outline to stand out from the pale board; dark ones do not. The pen
        // is set anew for each stone because the colours alternate.
        p.setPen(s[2] > 0 ? Qt::NoPen : QPen(inkTone(170), 0.008));
        p.drawEllipse(at(s[0], s[1]), 0.04, 0.022);
    }
    p.setPen(Qt::NoPen);
}

void pouch(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    // The bag lies on its side, its mouth gathered and tied.
    QLinearGradient g(0, -0.4, 0, 0);
    g.setColorAt(0, QColor(232, 220, 190));
    g.setColorAt(1, QColor(190, 172, 132));
    p.setBrush(g);
    p.setPen(QPen(inkTone(210), 0.022));
    p.drawPath(poly({ { -0.5, 0.0 }, { -0.58, -0.18 }, { -0.44, -0.36 }, { -0.12, -0.4 }, { 0.1, -0.3 },
        { 0.2, -0.22 }, { 0.18, -0.08 }, { 0.06, 0.0 } }));
    p.setPen(QPen(inkTone(150), 0.012));
    // The folds are open curves, and with a brush set drawPath would fill the area between each
    // curve and its chord.
    p.setBrush(Qt::NoBrush);
    QPainterPath folds;
    folds.moveTo(-0.36, -0.3);
    folds.quadTo(-0.2, -0.2, -0.26, -0.04);
    folds.moveTo(-0.06, -0.32);
    folds.quadTo(0.04, -0.2, -0.02, -0.06);
    p.drawPath(folds);
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(230));
    p.drawPath(
        poly({ { 0.18, -0.26 }, { 0.3, -0.3 }, { 0.32, -0.16 }, { 0.18, -0.1 } })); // the gathered neck
    line(p, { 0.24, -0.3 }, { 0.22, -0.06 }, 0.018, 240); // the tie
    line(p, { 0.23, -0.08 }, { 0.3, 0.04 }, 0.012, 200);
    line(p, { 0.23, -0.08 }, { 0.16, 0.04 }, 0.012, 200);
    // The wooden slip, a foot long, leaning out of the mouth with its five characters.
    const QPointF base(0.3, -0.2), tip(0.96, -0.62);
    // Turns the slip's direction (0.66, -0.42) by a right angle and scales it to 0.07, half the
    // slip's width. The hypot repeats the differences between base and tip as literals, so it has
    // to be changed along with those points.
    const QPointF across = QPointF(-(tip - base).y(), (tip - base).x()) * (0.07 / std::hypot(0.66, 0.42));
    p.setBrush(QColor(214, 188, 134));
    p.setPen(QPen(inkTone(200), 0.012));
    p.drawPath(poly({ base - across, tip - across, tip + across, base + across }, false));
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(230));
    for (int k = 0; k < 5; ++k) {
        // The five marks sit at 0.2, 0.36, 0.52, 0.68 and 0.84 of the way to the tip, so the
        // margins at the two ends are nearly equal.
        const QPointF mark = base + (tip - base) * (0.2 + k * 0.16);
        p.drawEllipse(mark, 0.028, 0.022);
    }
}

void hanging(QPainter &p, const Canvas &c, const Element &e)
{
    // A strip of yellow silk caught at its top, stirring as it hangs.
    const QPointF top = c.at(e.x, e.y);
    const double len = c.len(e.size);
    const double w = len * 0.1;
    const double side = e.flip ? -1 : 1;
    QVector<QPointF> left, right, centre;
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        // The factor t pins the top in place and lets the sway grow on the way down. Halfway the
        // strip is about 0.07 len to one side, and as the sine turns negative near the end the
        // tail swings back to about 0.036 on the other.
        const QPointF mid = top + QPointF(side * len * 0.14 * std::sin(t * 3.4) * t, len * t);
        centre << mid;
        left << mid - QPointF(w * 0.5, 0);
        right << mid + QPointF(w * 0.5, 0);
    }
    QPainterPath strip;
    strip.moveTo(left.first());
    for (const QPointF &pt : left)
        strip.lineTo(pt);
    // The notch is raised by half the strip's width above the two corners, and it follows centre,
    // so it moves with the tail.
    strip.lineTo(centre.last() + QPointF(0, -w * 0.5)); // a swallowtail end
    // The right edge is walked from bottom to top so the outline goes round once without crossing
    // itself. qsizetype is signed, so the loop can count below zero and end.
    for (qsizetype i = right.size() - 1; i >= 0; --i)
        strip.lineTo(right[i]);
    strip.closeSubpath();
    p.setBrush(QColor(224, 198, 132, 225));
    p.setPen(QPen(inkTone(170), std::max(0.6, w * 0.08)));
    p.drawPath(strip);
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(120));
    // Seven marks on points 2 to 8 leave the caught top and the cut end bare.
    for (int i = 2; i < 9; ++i)
        p.drawEllipse(centre[i], w * 0.14, w * 0.1);
}

void fan(QPainter &p, const Canvas &c, const Element &e)
{
    // Ribs spread over a third of a circle from the rivet; the leaf covers their outer half.
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    constexpr double kFrom = -155, kTo = -35;
    constexpr int kRibs = 13;
    // Polar to plane around the rivet. Because y grows downwards, -90 degrees points straight up:
    // ray(-90, 1) is (0, -1).
    auto ray = [](double degrees, double r) {
        const double a = degrees * std::numbers::pi / 180;
        return QPointF(std::cos(a) * r, std::sin(a) * r);
    };
    QPainterPath leaf;
    leaf.moveTo(ray(kFrom, 0.45));
    // The outer edge is traced in steps of 5 degrees, 120 / 24, and the inner edge is then
    // followed backwards so that the two arcs close into one band.
    for (int i = 0; i <= 24; ++i)
        leaf.lineTo(ray(kFrom + (kTo - kFrom) * i / 24, 1.0));
    for (int i = 24; i >= 0; --i)
        leaf.lineTo(ray(kFrom + (kTo - kFrom) * i / 24, 0.45));
    leaf.closeSubpath();
    p.setBrush(QColor(250, 244, 226));
    p.setPen(QPen(inkTone(200), 0.012));
    p.drawPath(leaf);
    // A few strokes of hills painted on the leaf.
    p.setPen(QPen(inkTone(90), 0.01));
    p.setBrush(Qt::NoBrush);
    QPainterPath hills;
    hills.moveTo(ray(-140, 0.62));
    hills.quadTo(ray(-115, 0.9), ray(-100, 0.66));
    hills.quadTo(ray(-80, 0.86), ray(-52, 0.6));
    p.drawPath(hills);
    for (int i = 0; i < kRibs; ++i) {
        // Thirteen ribs have twelve gaps, so they stand 10 degrees apart and the first and last
        // fall on the edges of the leaf.
        const double a = kFrom + (kTo - kFrom) * i / (kRibs - 1);
        const bool guard = i == 0 || i == kRibs - 1;
        p.setPen(QPen(inkTone(guard ? 230 : 150), guard ? 0.034 : 0.01, Qt::SolidLine, Qt::RoundCap));
        // Inner ribs stop at 0.45, where the leaf begins, while the two guards run along its sides
        // to just past the outer edge.
        p.drawLine(ray(a, 0.04), ray(a, guard ? 1.02 : 0.45));
    }
    // The blade slid half out of the right-hand guard.
    p.setBrush(QColor(226, 228, 226));
    p.setPen(QPen(inkTone(200), 0.01));
    // The blade lies 4 degrees outside the right guard. off points at a right angle to it (94 = 4
    // + 90) and gives half the width at the root, 0.022. The tip at 1.22 shows 0.2 beyond the
    // guard's end.
    const QPointF a = ray(kTo + 4, 0.5), b = ray(kTo + 4, 1.22), off = ray(kTo + 94, 0.022);
    p.drawPath(poly({ a - off, b, a + off }, false));
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(235));
    // The rivet comes last, since its radius of 0.04 has to cover the inner ends of the ribs,
    // which start at that distance.
    p.drawEllipse(QPointF(0, 0), 0.04, 0.04);
}

void casket(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    // The low stand.
    for (double x : { -0.5, 0.5 })
        line(p, { x, -0.12 }, { x, 0.0 }, 0.05, 215);
    p.setBrush(inkTone(210));
    p.drawRect(QRectF(-0.6, -0.18, 1.2, 0.06));
    // The box in a greyed jade, its lid raised on the far hinge.
    QLinearGradient g(-0.4, 0, 0.4, 0);
    g.setColorAt(0, QColor(168, 184, 166, 235));
    g.setColorAt(0.5, QColor(108, 128, 112, 235));
    g.setColorAt(1, QColor(150, 168, 150, 235));
    p.setPen(QPen(inkTone(200), 0.014));
    p.setBrush(QColor(128, 148, 130, 235));
    // The parts go from back to front: lid, front face, opening, paper. The lid's lower edge at
    // -0.58 is also the back edge of the opening, so the two have to move together.
    p.drawPath(poly({ { -0.44, -0.58 }, { 0.36, -0.58 }, { 0.4, -0.96 }, { -0.4, -0.96 } }, false)); // lid
    p.setBrush(g);
    p.drawRect(QRectF(-0.4, -0.5, 0.8, 0.32));
    p.setBrush(QColor(186, 200, 184, 235));
    p.drawPath(poly({ { -0.4, -0.5 }, { 0.4, -0.5 }, { 0.36, -0.58 }, { -0.44, -0.58 } }, false));
    // A sheet of paper standing up out of it, eaten through.
    p.setBrush(QColor(246, 238, 214));
    // The foot of the sheet at -0.54 lies midway between the back and front edges of the opening,
    // so the paper seems to rise from inside the box.
    p.drawPath(poly({ { -0.14, -0.54 }, { 0.16, -0.54 }, { 0.2, -0.86 }, { 0.06, -0.82 }, { -0.02, -0.88 },
                        { -0.12, -0.84 } },
        false));
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(150));
    const QPointF holes[] = { { -0.06, -0.62 }, { 0.05, -0.67 }, { -0.02, -0.74 }, { 0.1, -0.77 },
        { -0.08, -0.79 }, { 0.08, -0.6 } };
    for (const QPointF &h : holes)
        p.drawEllipse(h, 0.016, 0.012);
}

void graves(QPainter &p, const Canvas &c, const Element &e)
{
    // A variant of 0 or less still gives one mound, which also keeps the divisions by count below
    // from hitting zero.
    const int count = std::max(1, e.variant);
    const QPointF at = c.at(e.x, e.y);
    const double spread = c.len(e.size);
    // Each mound takes 0.92 of its share of the width, so neighbours do not touch. With a spread
    // of 300 and three mounds, w is 92.
    const double w = spread / count * 0.92;
    for (int i = 0; i < count; ++i) {
        // Centres each mound in its share: for that example the feet fall at -100, 0 and 100 from
        // the anchor. Every second mound stands 0.08 w higher, which breaks up the row.
        const QPointF foot = at + QPointF(-spread / 2 + spread * (i + 0.5) / count, -(i % 2) * w * 0.08);
        const double h = w * 0.42;
        QPainterPath mound;
        mound.moveTo(foot + QPointF(-w / 2, 0));
        // The control points at 1.2 h bring the crown to 0.75 of that, 0.9 h, which is the height
        // of the middle point of the ridge stroke below.
        mound.cubicTo(
            foot + QPointF(-w * 0.4, -h * 1.2), foot + QPointF(w * 0.4, -h * 1.2), foot + QPointF(w / 2, 0));
        mound.closeSubpath();
        // Drawn in painter units, so the gradient has to follow each foot.y(); the raised mounds
        // would be shaded wrongly with a common one.
        QLinearGradient g(0, foot.y() - h, 0, foot.y());
        g.setColorAt(0, inkTone(130));
        g.setColorAt(1, inkTone(40));
        p.setPen(Qt::NoPen);
        p.fillPath(mound, g);
        p.setBrush(inkTone(200));
        p.drawPath(
            brushStroke({ foot + QPointF(-w / 2, 0), foot + QPointF(0, -h * 0.9), foot + QPointF(w / 2, 0) },
                std::max(0.8, w * 0.04), 0.6, 0.6));
        // A small headstone before each mound.
        p.setBrush(inkTone(210));
        p.drawRect(QRectF(foot.x() - w * 0.07, foot.y() - h * 0.62, w * 0.14, h * 0.62));
        p.setBrush(kPaperLine);
        p.drawRect(QRectF(foot.x() - w * 0.015, foot.y() - h * 0.5, w * 0.03, h * 0.36));
    }
}

void cup(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    for (double x : { -0.44, 0.44 })
        line(p, { x, -0.24 }, { x, 0.0 }, 0.05, 215);
    p.setBrush(inkTone(215));
    p.drawRect(QRectF(-0.52, -0.3, 1.04, 0.06));
    // A wide wine cup on its foot, the wine's face shown as an ellipse.
    p.setBrush(inkTone(200));
    p.drawPath(poly({ { -0.26, -0.62 }, { 0.26, -0.62 }, { 0.16, -0.4 }, { -0.16, -0.4 } }, false));
    p.drawRect(QRectF(-0.05, -0.4, 0.1, 0.06));
    // The foot rests at -0.3, the top of the stand, and meets the stem at about -0.35.
    p.drawPath(poly({ { -0.14, -0.3 }, { -0.04, -0.35 }, { 0.04, -0.35 }, { 0.14, -0.3 } }, false));
    p.setBrush(QColor(236, 224, 192));
    p.setPen(QPen(inkTone(220), 0.016));
    // The ellipse has the same half-width as the bowl's mouth, 0.26, and is centred on its edge,
    // so its front half covers the straight upper line of the bowl.
    p.drawEllipse(QPointF(0, -0.62), 0.26, 0.07);
    p.setPen(Qt::NoPen);
    if (e.variant == 1) { // the bow's painted snake, lying on the wine
        QPainterPath snake;
        snake.moveTo(-0.2, -0.62);
        snake.cubicTo(-0.12, -0.68, -0.06, -0.56, 0.02, -0.62);
        snake.cubicTo(0.08, -0.67, 0.12, -0.58, 0.19, -0.63);
        // The snake goes on after the wine and runs from x = -0.2 to 0.19, which keeps it inside
        // the ellipse; the small oval at its end is the head.
        stroke(p, snake, 0.026, 190);
        p.setBrush(inkTone(220));
        p.drawEllipse(QPointF(0.19, -0.63), 0.03, 0.018);
    }
}

void waterwheel(QPainter &p, const Canvas &c, const Element &e)
{
    // The wheel's foot dips into the stream at (x, y); unit = its diameter.
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    // With a rim radius of 0.5 the wheel reaches from -0.9 down to 0.1, so its lowest tenth is
    // below the anchor, in the water.
    const QPointF hub(0, -0.4);
    constexpr double kRim = 0.5;
    constexpr int kSpokes = 12;
    for (double x : { -0.2, 0.2 })
        line(p, { x, 0.06 }, hub, 0.036, 210); // the trestle
    // Without a brush the wheel stays open, and the trestle and the background remain visible
    // between the spokes.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inkTone(220), 0.026));
    p.drawEllipse(hub, kRim, kRim);
    p.setPen(QPen(inkTone(150), 0.014));
    p.drawEllipse(hub, kRim * 0.84, kRim * 0.84);
    for (int k = 0; k < kSpokes; ++k) {
        const double a = k * 2 * std::numbers::pi / kSpokes;
        const QPointF dir(std::cos(a), std::sin(a));
        p.setPen(QPen(inkTone(170), 0.012));
        p.drawLine(hub, hub + dir * kRim);
        // A bamboo tube lashed across the rim, slanting so it fills below and spills above.
        const QPointF tangent(-dir.y(), dir.x());
        // The tube is centred slightly outside the rim, so it covers the rim line it is tied to.
        const QPointF mid = hub + dir * kRim * 1.02;
        p.setPen(QPen(inkTone(215), 0.034, Qt::SolidLine, Qt::FlatCap));
        // One end is pushed out by 0.03 and the other drawn in by as much, which tilts every tube
        // the same way relative to its spoke.
        p.drawLine(mid - tangent * 0.06 - dir * 0.03, mid + tangent * 0.06 + dir * 0.03);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(235));
    p.drawEllipse(hub, 0.05, 0.05);
    // The trough that takes the water from the top of the wheel away to the fields.
    p.setBrush(inkTone(190));
    // The trough falls from -0.94 at the wheel to -0.9 at the far end, so the water runs away from
    // the wheel. Its near end lies just below the wheel's top.
    p.drawPath(poly({ { -0.14, -0.94 }, { -0.98, -0.9 }, { -0.98, -0.84 }, { -0.14, -0.88 } }, false));
    line(p, { -0.7, -0.86 }, { -0.7, -0.2 }, 0.03, 200);
    p.setBrush(QColor(250, 250, 244, 220));
    for (int k = 0; k < 4; ++k)
        p.drawEllipse(QPointF(-0.1 + k * 0.03, -0.98 + k * 0.025), 0.012, 0.016);
    // Broken water where the tubes dip.
    p.setBrush(inkTone(120));
    // Each ripple is shorter and lower than the one before, with half-widths of 0.4, 0.32 and
    // 0.24. They are painted last, so they pass in front of the wheel's foot.
    for (int k = 0; k < 3; ++k)
        p.drawPath(brushStroke({ { -0.4 + k * 0.08, 0.04 + k * 0.03 }, { 0.0, 0.06 + k * 0.03 },
                                   { 0.4 - k * 0.08, 0.04 + k * 0.03 } },
            0.018, 0.4, 0.3));
}

void typeTray(QPainter &p, const Canvas &c, const Element &e)
{
    // The printer's table seen from the front and a little above: an iron forme
    // in its frame, set with rows of clay type, and a shallow tray of loose type.
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    p.setBrush(inkTone(210));
    for (double x : { -0.44, 0.44 })
        p.drawRect(QRectF(x - 0.03, -0.26, 0.06, 0.26)); // legs
    p.drawPath(poly({ { -0.52, -0.26 }, { 0.52, -0.26 }, { 0.46, -0.34 }, { -0.46, -0.34 } }, false));
    // The forme: a dark iron plate with a raised rim.
    p.setBrush(inkTone(235));
    p.drawPath(poly({ { -0.44, -0.34 }, { 0.06, -0.34 }, { 0.02, -0.56 }, { -0.4, -0.56 } }, false));
    p.setBrush(QColor(196, 170, 128));
    for (int row = 0; row < 5; ++row) {
        const double y = -0.38 - row * 0.04;
        // Rows further back start more to the right and are set closer together, following the
        // slanted sides of the plate. In the last row the shrink is 0.032, so its pitch is 0.0366
        // instead of 0.043.
        const double shrink = row * 0.008;
        for (int col = 0; col < 9; ++col) {
            const double x = -0.4 + shrink + col * (0.043 - shrink * 0.2);
            p.drawRect(QRectF(x, y - 0.03, 0.034, 0.028));
        }
    }
    // The tray of loose type, open at the top.
    p.setBrush(inkTone(190));
    p.drawPath(poly({ { 0.14, -0.34 }, { 0.46, -0.34 }, { 0.44, -0.46 }, { 0.16, -0.46 } }, false));
    p.setBrush(QColor(196, 170, 128));
    for (int k = 0; k < 11; ++k) {
        // The offsets 0, 20 and 40 give position and angle their own index ranges. With more than
        // twenty pieces the ranges would overlap, and one piece's height would repeat another's
        // sideways value.
        const double x = 0.18 + 0.24 * rnd(c, k);
        const double y = -0.44 + 0.06 * rnd(c, k + 20);
        p.save();
        // The piece is a rectangle centred on the origin, so moving first and rotating second
        // turns it about its own middle.
        p.translate(x, y);
        p.rotate(-30 + 60 * rnd(c, k + 40));
        p.drawRect(QRectF(-0.016, -0.014, 0.032, 0.028));
        p.restore();
    }
    // The tray's outline is drawn a second time without a fill, so the rim lies over loose pieces
    // that stick out across the edge.
    p.setPen(QPen(inkTone(230), 0.016));
    p.setBrush(Qt::NoBrush);
    p.drawPath(poly({ { 0.14, -0.34 }, { 0.46, -0.34 }, { 0.44, -0.46 }, { 0.16, -0.46 } }, false));
    p.setPen(Qt::NoPen);
}

void curtain(QPainter &p, const Canvas &c, const Element &e)
{
    // Strings of beads hang from a rail and dip a little in the middle, so what
    // sits behind shows between them.
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    // The rail is at the anchor and the strings go down from it into positive y, so (x, y) is the
    // top of the curtain.
    line(p, { -0.52, 0 }, { 0.52, 0 }, 0.03, 240);
    constexpr int kStrings = 17;
    for (int i = 0; i < kStrings; ++i) {
        const double x = -0.48 + 0.96 * i / (kStrings - 1);
        const double fromMiddle = x / 0.48;
        // fromMiddle runs from -1 to 1 and is squared, so both halves match and the lower edge is
        // a curve: 0.34 long in the middle, 0.365 halfway out and 0.44 at the ends.
        const double length = 0.34 + 0.1 * fromMiddle * fromMiddle;
        p.setPen(QPen(inkTone(120), 0.006));
        p.drawLine(QPointF(x, 0.0), QPointF(x, length));
        // The thread's pen has to be cleared before the beads, or each would get an outline; the
        // next string sets it again.
        p.setPen(Qt::NoPen);
        int bead = 0;
        // Beads are set by distance, not by number, so longer strings carry more: seven in the
        // middle and nine at the ends. Ochre falls on beads 1, 4 and 7 counted from zero, so the
        // colours line up in rows across the strings.
        for (double y = 0.04; y <= length; y += 0.045, ++bead) {
            p.setBrush(bead % 3 == 1 ? kOchreAccent : inkTone(200));
            p.drawEllipse(QPointF(x, y), 0.011, 0.013);
        }
    }
}

} // namespace motif
