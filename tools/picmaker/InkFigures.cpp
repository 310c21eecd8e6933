// People, animals and boats as simple brush silhouettes.

#include "InkMotifs.h"

#include "Ink.h"
#include "InkPose.h"

#include <QPainter>
#include <QTransform>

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

// `at` is the centre of the face, and the headwear is placed relative to it in figure units. The
// face takes whatever pen is in force, which robe and seatedBody leave switched off. Call it after
// the body so that the head lies on top.
void head(QPainter &p, QPointF at, int headwear)
{
    p.setBrush(inkTone(235));
    p.drawEllipse(at, 0.072, 0.078);
    switch (headwear) {
    case 0: // topknot with a pin
        p.drawEllipse(at + QPointF(-0.01, -0.085), 0.034, 0.03);
        line(p, at + QPointF(-0.06, -0.09), at + QPointF(0.04, -0.085), 0.012);
        break;
    case 1: // helmet with a crest
        p.drawPath(poly({ at + QPointF(-0.08, -0.01), at + QPointF(-0.06, -0.1), at + QPointF(0.0, -0.13),
            at + QPointF(0.07, -0.09), at + QPointF(0.08, -0.01) }));
        line(p, at + QPointF(0.0, -0.13), at + QPointF(-0.05, -0.22), 0.02);
        break;
    case 2: // a child's twin buns
        p.drawEllipse(at + QPointF(-0.06, -0.07), 0.03, 0.03);
        p.drawEllipse(at + QPointF(0.05, -0.075), 0.03, 0.03);
        break;
    case 3: // official's rounded cap with its two stiff wings
        p.drawEllipse(at + QPointF(-0.005, -0.075), 0.06, 0.05);
        line(p, at + QPointF(-0.15, -0.06), at + QPointF(0.14, -0.06), 0.014);
        break;
    case 5: // a lady's high coiled bun with a long pin
        p.drawEllipse(at + QPointF(-0.01, -0.1), 0.055, 0.045);
        p.drawEllipse(at + QPointF(0.0, -0.15), 0.035, 0.03);
        line(p, at + QPointF(-0.1, -0.13), at + QPointF(0.09, -0.11), 0.01);
        break;
    // Headwear 4 has no case and ends here, leaving a bare head; the Bearing and Monk figures rely
    // on that.
    default:
        break;
    }
}

// Coordinates have the foot at (0, 0) and up as negative y, with the collar at -0.82. hemForward
// and hemBack are how far the hem reaches ahead of and behind the foot; unequal values suggest a
// stride.
void robe(QPainter &p, double hemForward, double hemBack)
{
    p.setBrush(inkTone(225));
    p.drawPath(poly(
        { { 0.0, -0.82 }, { 0.1, -0.78 }, { 0.16, -0.62 }, { 0.2, -0.44 }, { 0.15, -0.4 }, { 0.1, -0.48 },
            { hemForward, -0.02 }, { 0.0, 0.0 }, { -hemBack, -0.02 }, { -0.1, -0.5 }, { -0.1, -0.78 } }));
    p.setPen(QPen(kPaperLine, 0.012));
    p.setBrush(Qt::NoBrush);
    QPainterPath folds;
    folds.moveTo(0.03, -0.68);
    folds.quadTo(0.07, -0.35, 0.06, -0.06);
    folds.moveTo(-0.03, -0.46);
    folds.quadTo(-0.06, -0.25, -0.09, -0.05);
    folds.moveTo(-0.09, -0.5);
    folds.lineTo(0.09, -0.5);
    p.drawPath(folds);
    // The folds needed a pen and no brush; the shapes that follow are plain fills, so the pen goes
    // off again or they would gain pale outlines.
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(240));
    // The shoe tip follows the front hem: hemForward 0.18 puts its centre at x = 0.15.
    p.drawEllipse(QPointF(hemForward - 0.03, 0.0), 0.05, 0.02);
}

// The sitter's collar is at -0.52, so callers place the head at y = -0.6, where its lower edge at
// -0.522 just meets it. Scale is the same as for standing figures, which leaves a seated one about
// 0.68 units tall without headwear.
void seatedBody(QPainter &p)
{
    p.setBrush(inkTone(225));
    p.drawPath(poly({ { 0.0, -0.52 }, { 0.1, -0.48 }, { 0.16, -0.32 }, { 0.3, -0.12 }, { 0.28, 0.0 },
        { -0.22, 0.0 }, { -0.2, -0.2 }, { -0.1, -0.48 } }));
    p.setPen(QPen(kPaperLine, 0.012));
    p.setBrush(Qt::NoBrush);
    QPainterPath folds;
    folds.moveTo(0.02, -0.4);
    folds.quadTo(0.08, -0.2, 0.22, -0.08);
    folds.moveTo(-0.08, -0.3);
    folds.quadTo(-0.1, -0.15, -0.15, -0.03);
    p.drawPath(folds);
    p.setPen(Qt::NoPen);
}

void standing(QPainter &p, int headwear)
{
    robe(p, 0.18, 0.16);
    // The lower edge of the head, -0.9 + 0.078 = -0.822, touches the robe's collar at -0.82.
    // Moving one without the other opens a gap or buries the chin.
    head(p, { 0.02, -0.9 }, headwear);
}

} // namespace

// Finds the foot point and height on the canvas, then each variant opens a Pose and draws in
// figure units, from back to front. The Pose is a named local inside the case's braces, so it
// lasts until that case ends. A variant with no case draws nothing.
void figure(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF foot = c.at(e.x, e.y);
    const double h = c.len(e.size);
    switch (e.variant) {
    case Standing: {
        Pose pose(p, foot, h, e.flip);
        standing(p, 0);
        break;
    }
    case Walking: {
        Pose pose(p, foot, h, e.flip, 5);
        // The hem reaches 0.24 ahead but 0.12 behind, against 0.18 and 0.16 when standing, which
        // reads as a step forward.
        robe(p, 0.24, 0.12);
        head(p, { 0.04, -0.9 }, 0);
        // The staff ends at y = 0, level with the foot, so it seems to rest on the ground.
        line(p, { 0.24, -0.86 }, { 0.32, 0.0 }, 0.022, 210);
        break;
    }
    case Seated: {
        Pose pose(p, foot, h, e.flip);
        seatedBody(p);
        head(p, { 0.03, -0.6 }, 0);
        break;
    }
    case Warrior: {
        Pose pose(p, foot, h, e.flip);
        // Cape flying behind, then body, then the raised sword.
        p.setBrush(inkTone(150));
        p.drawPath(
            poly({ { -0.06, -0.78 }, { -0.3, -0.66 }, { -0.42, -0.42 }, { -0.2, -0.5 }, { -0.08, -0.56 } }));
        // Covers the root of the cape, which starts inside the robe's outline; drawn the other way
        // round, the cape would lie across the back.
        robe(p, 0.2, 0.18);
        head(p, { 0.02, -0.9 }, 1);
        // The arm ends at (0.22, -0.9), where the blade begins, and the short line after it
        // crosses that point as the guard. Move the three together. The tip at -1.32 rises above
        // the figure's nominal height.
        line(p, { 0.1, -0.74 }, { 0.22, -0.9 }, 0.05, 225);
        line(p, { 0.22, -0.9 }, { 0.5, -1.32 }, 0.028, 240);
        line(p, { 0.17, -0.95 }, { 0.28, -0.86 }, 0.03, 240);
        break;
    }
    case Child: {
        // A child is the same unit figure at 62 percent: where an adult is 100 high, this one gets
        // 62.
        Pose pose(p, foot, h * 0.62, e.flip);
        p.setBrush(inkTone(220));
        // The tunic stops at -0.4, so unlike the robed figures this one needs legs, drawn next
        // from that hem to the ground.
        p.drawPath(
            poly({ { 0.0, -0.8 }, { 0.12, -0.74 }, { 0.17, -0.4 }, { -0.15, -0.4 }, { -0.12, -0.74 } }));
        line(p, { 0.06, -0.4 }, { 0.1, 0.0 }, 0.06);
        line(p, { -0.06, -0.4 }, { -0.1, 0.0 }, 0.06);
        line(p, { 0.1, -0.72 }, { 0.26, -0.92 }, 0.05, 215);
        line(p, { -0.1, -0.72 }, { -0.22, -0.56 }, 0.05, 215);
        head(p, { 0.01, -0.92 }, 2);
        break;
    }
    case Bowing: {
        Pose pose(p, foot, h, e.flip);
        p.setBrush(inkTone(225));
        // The back bends forward from the waist, so the head goes to (0.18, -0.76) instead of
        // above the foot. Hoeing uses the same outline; change both if the two postures are to
        // stay alike.
        p.drawPath(poly({ { 0.06, -0.74 }, { 0.2, -0.66 }, { 0.3, -0.5 }, { 0.28, -0.42 }, { 0.16, -0.46 },
            { 0.18, -0.02 }, { 0.0, 0.0 }, { -0.16, -0.02 }, { -0.14, -0.5 }, { -0.06, -0.72 } }));
        head(p, { 0.18, -0.76 }, 3);
        break;
    }
    case Pointing: {
        Pose pose(p, foot, h, e.flip);
        standing(p, 0);
        p.setBrush(inkTone(225));
        // Head 1.0 keeps the sleeve at full width where it leaves the shoulder, and tail 0.6
        // narrows it to the hand. The finger starts at the stroke's last point.
        p.drawPath(brushStroke({ { 0.06, -0.76 }, { 0.2, -0.92 }, { 0.3, -1.06 } }, 0.06, 1.0, 0.6));
        line(p, { 0.3, -1.06 }, { 0.34, -1.14 }, 0.016);
        break;
    }
    case Fishing: {
        Pose pose(p, foot, h, e.flip);
        seatedBody(p);
        head(p, { 0.03, -0.6 }, 0);
        p.setBrush(inkTone(150));
        // Drawn after the head so that the hat hides the topknot.
        p.drawPath(poly({ { -0.1, -0.62 }, { 0.0, -0.74 }, { 0.14, -0.62 } })); // straw hat
        QPainterPath rod;
        rod.moveTo(0.18, -0.34);
        rod.quadTo(0.6, -0.8, 1.1, -0.92);
        p.setPen(QPen(inkTone(220), 0.016));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rod);
        p.setPen(QPen(inkTone(110), 0.008));
        // The line drops from the rod's tip to y = 0.12, below the sitter's own ground level, as
        // if the water lay lower than the bank.
        p.drawLine(QPointF(1.1, -0.92), QPointF(1.1, 0.12));
        p.setPen(Qt::NoPen);
        break;
    }
    case Archer: {
        Pose pose(p, foot, h, e.flip);
        standing(p, 1);
        QPainterPath bowArc;
        bowArc.moveTo(0.3, -1.05);
        // The curve's ends at (0.3, -1.05) and (0.3, -0.35) are repeated as the ends of the
        // string. Its middle bulges to x = 0.39, where the arm drawn last reaches it.
        bowArc.quadTo(0.48, -0.7, 0.3, -0.35);
        stroke(p, bowArc, 0.03);
        p.setPen(QPen(inkTone(160), 0.008));
        // The drawn string is two straight pieces meeting at (0.02, -0.7), the same point from
        // which the arrow starts.
        p.drawLine(QPointF(0.3, -1.05), QPointF(0.02, -0.7));
        p.drawLine(QPointF(0.02, -0.7), QPointF(0.3, -0.35));
        line(p, { 0.02, -0.7 }, { 0.62, -0.7 }, 0.014, 230);
        line(p, { 0.08, -0.76 }, { 0.4, -0.7 }, 0.05, 225);
        break;
    }
    case Pushing: {
        Pose pose(p, foot, h, e.flip, 12);
        robe(p, 0.2, 0.2);
        head(p, { 0.04, -0.9 }, 0);
        p.setBrush(inkTone(225));
        // The arms end at x = 0.38 with nothing drawn against them; this case paints just the
        // person.
        p.drawPath(brushStroke({ { 0.05, -0.74 }, { 0.22, -0.7 }, { 0.38, -0.68 } }, 0.07, 1.0, 0.7));
        break;
    }
    case Reading: {
        Pose pose(p, foot, h, e.flip);
        seatedBody(p);
        head(p, { 0.04, -0.6 }, 3);
        p.setBrush(QColor(250, 244, 226));
        p.setPen(QPen(inkTone(200), 0.01));
        p.drawRect(QRectF(0.14, -0.5, 0.24, 0.13));
        p.setPen(QPen(inkTone(120), 0.008));
        // Four lines of writing split the 0.24-wide sheet into five equal parts of 0.048, at x =
        // 0.188, 0.236, 0.284 and 0.332.
        for (int i = 1; i < 5; ++i)
            p.drawLine(QPointF(0.14 + i * 0.048, -0.48), QPointF(0.14 + i * 0.048, -0.39));
        p.setPen(Qt::NoPen);
        break;
    }
    case Axe: {
        Pose pose(p, foot, h, e.flip);
        standing(p, 0);
        // Both hands on the haft, the head raised over the shoulder.
        line(p, { 0.14, -0.36 }, { 0.34, -1.02 }, 0.026, 225);
        // The blade surrounds the upper end of the haft at (0.34, -1.02), so it must move with
        // that point.
        p.setBrush(inkTone(235));
        p.drawPath(poly({ { 0.29, -0.99 }, { 0.46, -1.08 }, { 0.5, -0.92 }, { 0.36, -0.9 } }, false));
        p.setBrush(inkTone(225));
        // Ends at (0.2, -0.56), which lies on the haft, and is drawn last so that the sleeve
        // passes over it.
        p.drawPath(brushStroke({ { 0.06, -0.74 }, { 0.14, -0.64 }, { 0.2, -0.56 } }, 0.06, 1.0, 0.7));
        break;
    }
    case Knife: {
        Pose pose(p, foot, h, e.flip);
        standing(p, 0);
        p.setBrush(inkTone(225));
        p.drawPath(brushStroke({ { 0.06, -0.74 }, { 0.2, -0.64 }, { 0.3, -0.6 } }, 0.06, 1.0, 0.7));
        // The handle stops at x = 0.37, where the blade's back edge begins.
        line(p, { 0.28, -0.6 }, { 0.37, -0.62 }, 0.032, 235);
        p.setBrush(QColor(238, 234, 222));
        // The blade is nearly paper-coloured, so it needs an outline to be seen; the pen is
        // switched off again afterwards.
        p.setPen(QPen(inkTone(210), 0.012));
        p.drawPath(poly({ { 0.37, -0.59 }, { 0.37, -0.66 }, { 0.6, -0.69 }, { 0.54, -0.62 } }, false));
        p.setPen(Qt::NoPen);
        break;
    }
    case Bearing: {
        Pose pose(p, foot, h, e.flip, 6);
        // The bundle rides behind the shoulders, so it goes down before the robe.
        for (int k = 0; k < 6; ++k) {
            // Six slanting sticks, 0.034 apart from x = -0.22 to -0.05. Their tones cycle through
            // 150, 162 and 174, so that neighbours can be told apart.
            const double x = -0.22 + k * 0.034;
            p.setBrush(inkTone(150 + 12 * (k % 3)));
            p.drawPath(brushStroke({ { x - 0.08, -0.34 }, { x + 0.08, -1.1 } }, 0.034, 0.8, 0.6));
        }
        // Two ties across the bundle, each tilted a little by the 0.02 added at one end and taken
        // off at the other.
        for (double y : { -0.56, -0.88 })
            line(p, { -0.3, y + 0.02 }, { -0.02, y - 0.02 }, 0.014, 200);
        robe(p, 0.24, 0.12);
        head(p, { 0.04, -0.9 }, 4);
        p.setBrush(inkTone(225));
        p.drawPath(brushStroke({ { 0.06, -0.74 }, { 0.16, -0.6 }, { 0.22, -0.5 } }, 0.06, 1.0, 0.7));
        // The cord joins the hand at y = -0.5 to the rim of the vessel at -0.42, whose sides then
        // narrow toward the bottom.
        line(p, { 0.22, -0.5 }, { 0.22, -0.42 }, 0.01, 190);
        p.setBrush(inkTone(200));
        p.drawPath(poly({ { 0.13, -0.42 }, { 0.31, -0.42 }, { 0.29, -0.26 }, { 0.15, -0.26 } }, false));
        break;
    }
    case Hoeing: {
        Pose pose(p, foot, h, e.flip);
        p.setBrush(inkTone(225));
        p.drawPath(poly({ { 0.06, -0.74 }, { 0.2, -0.66 }, { 0.3, -0.5 }, { 0.28, -0.42 }, { 0.16, -0.46 },
            { 0.18, -0.02 }, { 0.0, 0.0 }, { -0.16, -0.02 }, { -0.14, -0.5 }, { -0.06, -0.72 } }));
        head(p, { 0.18, -0.76 }, 0);
        // The haft slants down through both hands; the blade bites the ground ahead.
        line(p, { 0.18, -0.74 }, { 0.56, -0.03 }, 0.026, 225);
        p.setBrush(inkTone(235));
        p.drawPath(poly({ { 0.5, -0.08 }, { 0.66, -0.05 }, { 0.64, 0.02 }, { 0.48, 0.0 } }, false));
        p.setBrush(inkTone(225));
        // The forward sleeve goes on last, so that it lies over the haft it is gripping.
        p.drawPath(brushStroke({ { 0.16, -0.64 }, { 0.26, -0.56 }, { 0.33, -0.5 } }, 0.06, 1.0, 0.7));
        break;
    }
    case Monk: {
        Pose pose(p, foot, h, e.flip);
        seatedBody(p);
        // Headwear 4 gives the shaven head; otherwise this is the plain seated figure.
        head(p, { 0.03, -0.6 }, 4);
        break;
    }
    case Commander: {
        Pose pose(p, foot, h, e.flip);
        robe(p, 0.2, 0.18);
        p.setBrush(inkTone(225));
        // The outstretched arm comes before the head and beard, so the beard falls over the
        // sleeve.
        p.drawPath(brushStroke({ { 0.06, -0.64 }, { 0.22, -0.6 }, { 0.4, -0.62 } }, 0.06, 1.0, 0.6));
        head(p, { 0.02, -0.9 }, 3);
        // A long beard blown forward past the robe; a pale edge keeps it from sinking into it.
        p.setPen(QPen(kPaperLine, 0.014));
        p.setBrush(inkTone(245));
        p.drawPath(poly({ { 0.0, -0.86 }, { 0.09, -0.87 }, { 0.17, -0.8 }, { 0.22, -0.7 }, { 0.14, -0.73 },
            { 0.06, -0.78 } }));
        p.setPen(Qt::NoPen);
        break;
    }
    case Mother: {
        Pose pose(p, foot, h, e.flip);
        seatedBody(p);
        head(p, { 0.03, -0.6 }, 5);
        // The child on her lap, its head and twin buns edged pale against her robe.
        p.setPen(QPen(kPaperLine, 0.012));
        p.setBrush(inkTone(215));
        p.drawPath(
            poly({ { 0.06, -0.2 }, { 0.12, -0.36 }, { 0.24, -0.34 }, { 0.26, -0.2 }, { 0.16, -0.14 } }));
        p.setBrush(inkTone(235));
        // Drawn by hand because head() has fixed sizes: this face is 0.05 wide in radius against
        // 0.072 there.
        p.drawEllipse(QPointF(0.2, -0.42), 0.05, 0.052);
        p.drawEllipse(QPointF(0.16, -0.48), 0.022, 0.022);
        p.drawEllipse(QPointF(0.245, -0.47), 0.022, 0.022);
        p.setPen(Qt::NoPen);
        p.setBrush(inkTone(225));
        // The mother's arm comes last, so it wraps over the child instead of vanishing behind it.
        p.drawPath(brushStroke({ { 0.08, -0.44 }, { 0.14, -0.32 }, { 0.26, -0.28 } }, 0.045, 1.0, 0.6));
        break;
    }
    default:
        break;
    }
}

namespace {

// Variant 4 of the horse: an ox standing square, head low, horns curving up.
void ox(QPainter &p)
{
    // Legs and tail go down before the body, whose belly line near -0.42 overlaps the leg tops at
    // -0.46 and -0.48 and hides the joins.
    p.setBrush(inkTone(200));
    const QVector<QVector<QPointF>> legs { { { 0.22, -0.46 }, { 0.23, -0.22 }, { 0.22, 0.0 } },
        { { 0.1, -0.46 }, { 0.09, -0.22 }, { 0.1, 0.0 } },
        { { -0.28, -0.48 }, { -0.26, -0.24 }, { -0.28, 0.0 } },
        { { -0.38, -0.48 }, { -0.37, -0.24 }, { -0.39, 0.0 } } };
    for (const auto &leg : legs) {
        p.drawPath(brushStroke(leg, 0.085, 1.0, 0.6));
        // A flat hoof just ahead of the leg's last point; taking it from leg.last() keeps it
        // attached when a leg is reshaped.
        p.drawEllipse(leg.last() + QPointF(0.01, -0.012), 0.034, 0.02);
    }
    p.setBrush(inkTone(170));
    p.drawPath(brushStroke({ { -0.44, -0.72 }, { -0.5, -0.52 }, { -0.5, -0.32 } }, 0.026, 0.9, 0.6));
    // The tuft is centred just below the end of the tail stroke at (-0.5, -0.32).
    p.drawEllipse(QPointF(-0.5, -0.3), 0.026, 0.05);
    p.setBrush(inkTone(215));
    p.drawPath(poly({ { -0.46, -0.62 }, { -0.4, -0.74 }, { -0.1, -0.77 }, { 0.14, -0.82 }, { 0.26, -0.76 },
        { 0.36, -0.74 }, { 0.48, -0.68 }, { 0.6, -0.56 }, { 0.58, -0.49 }, { 0.48, -0.5 }, { 0.38, -0.52 },
        { 0.28, -0.4 }, { 0.0, -0.42 }, { -0.3, -0.44 }, { -0.44, -0.5 } }));
    p.setBrush(inkTone(235));
    // Two horns in different tones, the second thinner and set further forward, so they read as a
    // pair in depth. The tail value of 0.1 brings them to a point.
    p.drawPath(brushStroke({ { 0.42, -0.72 }, { 0.38, -0.86 }, { 0.48, -0.94 } }, 0.03, 1.0, 0.1));
    p.setBrush(inkTone(150));
    p.drawPath(brushStroke({ { 0.46, -0.71 }, { 0.46, -0.84 }, { 0.56, -0.9 } }, 0.026, 1.0, 0.1));
    p.setBrush(inkTone(225));
    p.drawPath(poly({ { 0.36, -0.7 }, { 0.28, -0.74 }, { 0.34, -0.66 } }, false)); // ear
    p.setBrush(kPaperLine);
    p.drawEllipse(QPointF(0.48, -0.63), 0.014, 0.011);
    p.setPen(QPen(kPaperLine, 0.012));
    p.setBrush(Qt::NoBrush);
    QPainterPath folds;
    folds.moveTo(0.24, -0.72);
    folds.quadTo(0.3, -0.6, 0.26, -0.46);
    folds.moveTo(-0.3, -0.7);
    folds.quadTo(-0.24, -0.6, -0.3, -0.48);
    p.drawPath(folds);
    p.setPen(Qt::NoPen);
}

} // namespace

// Variants build on one another: 0 stands, 1 gallops, 2 adds a rider and 3 a spear, while 4 is a
// different animal that shares just the foot point and length. Tail and legs come first, then the
// body over their roots, then mane, eye and rider.
void horse(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF foot = c.at(e.x, e.y);
    const double l = c.len(e.size);
    // Handled before the shared Pose is made, since the ox needs neither the galloping tilt nor
    // the lift.
    if (e.variant == 4) {
        Pose pose(p, foot, l, e.flip);
        return ox(p);
    }
    const bool galloping = e.variant >= 1 && e.variant <= 3;
    Pose pose(p, foot, l, e.flip, galloping ? -4 : 0);
    const double lift = galloping ? -0.08 : 0;
    // Negative y is up, so a galloping horse leaves the ground by 0.08 of a unit. The shift also
    // carries the rider and spear, which are drawn later in the same coordinates.
    p.translate(0, lift);

    p.setBrush(inkTone(140));
    // The hanks differ in where they end. At a gallop they stream back at y = -0.62, -0.58 and
    // -0.54; at rest they hang to -0.3, -0.27 and -0.24.
    for (int k = 0; k < 3; ++k) // tail, a few hanks of hair
        p.drawPath(brushStroke({ { -0.34, -0.7 }, { -0.44 - k * 0.02, -0.62 },
                                   { -0.5 - k * 0.03, galloping ? -0.62 + k * 0.04 : -0.3 + k * 0.03 } },
            0.06, 0.9, 0.1));
    if (galloping) {
        p.setBrush(inkTone(200));
        // Front legs reach ahead and hind legs stretch behind, with no foot at y = 0, so this pose
        // shows the moment when the horse is clear of the ground.
        p.drawPath(brushStroke({ { 0.2, -0.52 }, { 0.42, -0.42 }, { 0.56, -0.26 } }, 0.055, 0.9, 0.5));
        p.drawPath(brushStroke({ { 0.14, -0.52 }, { 0.3, -0.36 }, { 0.34, -0.16 } }, 0.05, 0.9, 0.5));
        p.drawPath(brushStroke({ { -0.24, -0.54 }, { -0.42, -0.38 }, { -0.6, -0.3 } }, 0.06, 0.9, 0.5));
        p.drawPath(brushStroke({ { -0.28, -0.52 }, { -0.36, -0.3 }, { -0.5, -0.16 } }, 0.055, 0.9, 0.5));
    } else {
        p.setBrush(inkTone(200));
        // Knees in front, hocks behind, a hoof at each foot.
        const QVector<QVector<QPointF>> legs { { { 0.22, -0.56 }, { 0.24, -0.3 }, { 0.22, -0.08 },
                                                   { 0.25, 0.0 } },
            { { 0.12, -0.56 }, { 0.11, -0.3 }, { 0.1, -0.08 }, { 0.13, 0.0 } },
            { { -0.2, -0.6 }, { -0.17, -0.42 }, { -0.25, -0.24 }, { -0.24, -0.07 }, { -0.21, 0.0 } },
            { { -0.3, -0.58 }, { -0.27, -0.42 }, { -0.34, -0.24 }, { -0.33, -0.07 }, { -0.3, 0.0 } } };
        for (const auto &leg : legs) {
            p.drawPath(brushStroke(leg, 0.075, 1.0, 0.45));
            // The hoof is placed from the leg's last point, so reshaping a leg carries it along.
            p.drawEllipse(leg.last() + QPointF(0.005, -0.01), 0.026, 0.018);
        }
    }
    p.setBrush(inkTone(215));
    const QPainterPath body = poly({ { -0.38, -0.62 }, { -0.3, -0.78 }, { -0.05, -0.8 }, { 0.18, -0.8 },
        { 0.26, -0.84 }, { 0.33, -0.98 }, { 0.4, -1.08 }, { 0.47, -1.06 }, { 0.6, -0.92 }, { 0.63, -0.85 },
        { 0.56, -0.82 }, { 0.46, -0.88 }, { 0.38, -0.76 }, { 0.32, -0.6 }, { 0.24, -0.5 }, { 0.0, -0.5 },
        { -0.24, -0.5 }, { -0.36, -0.54 } });
    // The belly runs along y = -0.5 and the legs start above it, so painting the body now hides
    // where they join.
    p.drawPath(body);
    p.drawPath(poly({ { 0.4, -1.06 }, { 0.42, -1.16 }, { 0.45, -1.07 } }, false)); // ear
    p.setBrush(inkTone(245));
    // The mane follows the back of the neck and has to come after the body to show against it.
    p.drawPath(brushStroke({ { 0.4, -1.08 }, { 0.33, -0.96 }, { 0.25, -0.84 } }, 0.07, 0.9, 0.3)); // mane
    p.setBrush(kPaperLine);
    p.drawEllipse(QPointF(0.47, -0.99), 0.014, 0.011);

    // The rider's seat at about -0.8 matches the line of the horse's back. The second shape is the
    // cloak blown behind, and the last line is the leg down the flank.
    if (e.variant >= 2) { // a rider sits the saddle
        p.setBrush(inkTone(235));
        p.drawPath(
            poly({ { -0.06, -0.8 }, { 0.1, -0.82 }, { 0.08, -1.12 }, { -0.02, -1.14 }, { -0.1, -1.0 } }));
        p.drawPath(poly({ { -0.08, -1.04 }, { -0.3, -0.96 }, { -0.36, -0.84 }, { -0.1, -0.9 } }));
        p.drawEllipse(QPointF(0.04, -1.2), 0.055, 0.06);
        line(p, { 0.06, -0.84 }, { 0.1, -0.62 }, 0.04);
    }
    if (e.variant == 3) { // couching a spear
        line(p, { -0.3, -0.9 }, { 0.9, -1.2 }, 0.02, 230);
        p.setBrush(inkTone(240));
        // The point starts where the shaft ends, at (0.9, -1.2). The tuft at x = 0.82 sits on the
        // shaft just behind it.
        p.drawPath(poly({ { 0.9, -1.2 }, { 0.98, -1.24 }, { 0.89, -1.17 } }, false));
        p.setBrush(kOchreAccent);
        p.drawEllipse(QPointF(0.82, -1.17), 0.03, 0.02);
    }
}

namespace {

// Variant 4 of the boat: a ship from beyond the seas, a deep hull with a high stern,
// three masts under square sails and a jib on the bowsprit.
void farSeaShip(QPainter &p)
{
    // One row per mast, from bow to stern: position, height of its top and width of its sails. The
    // table drives the mast lines and the sails.
    const struct {
        double x, top, width;
    } masts[] = { { 0.28, -1.0, 0.2 }, { 0.0, -1.12, 0.24 }, { -0.28, -0.92, 0.18 } };
    for (const auto &m : masts)
        line(p, { m.x, -0.12 }, { m.x, m.top }, 0.016, 225);
    line(p, { 0.48, -0.16 }, { 0.74, -0.36 }, 0.014, 220); // bowsprit
    p.setPen(QPen(inkTone(120), 0.006));
    // These ropes repeat the mast tops from the table as plain numbers, so a change to a mast's x
    // or top has to be made here too.
    p.drawLine(QPointF(0.74, -0.36), QPointF(0.28, -1.0));
    p.drawLine(QPointF(-0.5, -0.28), QPointF(-0.28, -0.92));
    p.drawLine(QPointF(-0.28, -0.92), QPointF(0.0, -1.12));
    p.drawLine(QPointF(0.0, -1.12), QPointF(0.28, -1.0));
    p.setBrush(QColor(248, 244, 232, 235));
    p.setPen(QPen(inkTone(170), 0.01));
    p.drawPath(poly({ { 0.3, -0.9 }, { 0.72, -0.38 }, { 0.36, -0.34 } }, false)); // jib
    for (const auto &m : masts) {
        // Two courses of square sail, each bellying forward between its yards.
        const double span = m.top + 0.12;
        for (int k = 0; k < 2; ++k) {
            const double top = -0.2 + span * (k == 0 ? 0.45 : 0.88);
            const double bottom = -0.2 + span * (k == 0 ? 0.05 : 0.5);
            const double half = m.width * (k == 0 ? 0.5 : 0.4);
            QPainterPath sail;
            sail.moveTo(m.x - half, top);
            sail.lineTo(m.x + half, top);
            // Both side edges bend toward +x, the bow, by the same control offset, so the cloth
            // looks filled by wind from astern instead of swollen on both sides.
            sail.quadTo(m.x + half + 0.05, (top + bottom) / 2, m.x + half, bottom);
            sail.lineTo(m.x - half, bottom);
            sail.quadTo(m.x - half + 0.05, (top + bottom) / 2, m.x - half, top);
            p.drawPath(sail);
            // The yard sticks out 0.02 beyond the sail at each end.
            p.drawLine(QPointF(m.x - half - 0.02, top), QPointF(m.x + half + 0.02, top));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(230));
    // The hull is painted after the masts, covering their feet at y = -0.12 below the deck line.
    // The step up to -0.3 at the left is the high stern.
    QPainterPath hull;
    hull.moveTo(0.54, -0.18);
    hull.quadTo(0.46, 0.0, 0.26, 0.05);
    hull.lineTo(-0.4, 0.05);
    hull.quadTo(-0.5, 0.0, -0.52, -0.2);
    hull.lineTo(-0.54, -0.3);
    hull.lineTo(-0.34, -0.3);
    hull.lineTo(-0.32, -0.2);
    hull.quadTo(0.1, -0.14, 0.54, -0.18);
    p.drawPath(hull);
    p.setPen(QPen(kPaperLine, 0.012));
    p.drawLine(QPointF(-0.44, -0.08), QPointF(0.4, -0.08));
    p.setPen(Qt::NoPen);
    p.setBrush(kPaperLine);
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(-0.5 + i * 0.05, -0.26, 0.025, 0.035)); // stern lights
}

} // namespace

// Variants 0 and 1 carry a canopy, 1 also a fisherman, 2 a sail, 3 passengers and 4 is the large
// ship. Whatever stands in the boat is painted before the hull, which covers its lower edge; the
// fisherman is the exception.
void boat(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF at = c.at(e.x, e.y);
    const double l = c.len(e.size);
    Pose pose(p, at, l, e.flip);
    // The large ship has its own hull and a wider reflection, so it returns before the small
    // boat's parts.
    if (e.variant == 4) {
        farSeaShip(p);
        p.setBrush(inkTone(90));
        p.drawPath(brushStroke({ { -0.44, 0.1 }, { 0.0, 0.12 }, { 0.4, 0.1 } }, 0.024, 0.4, 0.2));
        return;
    }
    if (e.variant == 2) { // sail
        line(p, { 0.05, -0.08 }, { 0.05, -0.95 }, 0.014, 220);
        p.setBrush(inkTone(60));
        p.setPen(QPen(inkTone(170), 0.01));
        p.drawPath(poly({ { 0.07, -0.9 }, { 0.38, -0.8 }, { 0.42, -0.2 }, { 0.07, -0.16 } }, false));
        // Four battens divide the sail into five panels. The mast edge is 0.74 long and the outer
        // edge 0.6, hence steps of 0.15 on one side and 0.12 on the other, which makes them fan
        // slightly.
        for (int i = 1; i < 5; ++i)
            p.drawLine(QPointF(0.07, -0.16 - i * 0.15), QPointF(0.42 - i * 0.008, -0.2 - i * 0.12));
        p.setPen(Qt::NoPen);
    }
    if (e.variant == 0 || e.variant == 1) { // mat canopy
        p.setBrush(inkTone(90));
        p.setPen(QPen(inkTone(200), 0.012));
        QPainterPath canopy;
        canopy.moveTo(-0.18, -0.08);
        canopy.quadTo(0.0, -0.34, 0.2, -0.08);
        canopy.closeSubpath();
        p.drawPath(canopy);
        p.setPen(Qt::NoPen);
    }
    if (e.variant == 3) { // a ferry full of travellers and a boatman with his pole
        for (int i = 0; i < 5; ++i) {
            const double x = -0.28 + i * 0.13;
            // Heights alternate between 0.2 and 0.23 and the tones cycle through three values,
            // which keeps the row from looking stamped.
            const double hgt = 0.2 + 0.03 * (i % 2);
            p.setBrush(inkTone(200 + 8 * (i % 3)));
            p.drawPath(poly({ { x - 0.045, -0.06 }, { x - 0.03, -0.06 - hgt * 0.8 },
                                { x + 0.03, -0.06 - hgt * 0.8 }, { x + 0.045, -0.06 } },
                false));
            p.drawEllipse(QPointF(x, -0.08 - hgt), 0.03, 0.033);
        }
        // The pole's foot at y = 0.12 is below the hull's bottom at 0.03, so it reaches into the
        // water.
        line(p, { 0.42, -0.36 }, { 0.62, 0.12 }, 0.012, 220);
    }
    p.setBrush(inkTone(230));
    QPainterPath hull;
    hull.moveTo(-0.52, -0.12);
    hull.quadTo(-0.1, -0.04, 0.52, -0.14);
    hull.quadTo(0.42, 0.02, 0.2, 0.03);
    hull.lineTo(-0.3, 0.03);
    hull.quadTo(-0.46, 0.0, -0.52, -0.12);
    p.drawPath(hull);
    // Comes after the hull so that the figure shows in front of the side. The line hangs from the
    // rod's tip at (0.75, -0.5), clear of the bow at 0.52.
    if (e.variant == 1) { // fisherman at the stern, line out over the bow
        p.setBrush(inkTone(235));
        p.drawPath(poly({ { -0.4, -0.08 }, { -0.36, -0.24 }, { -0.28, -0.24 }, { -0.26, -0.08 } }));
        p.drawEllipse(QPointF(-0.32, -0.29), 0.035, 0.035);
        p.setBrush(inkTone(150));
        p.drawPath(poly({ { -0.4, -0.3 }, { -0.32, -0.37 }, { -0.24, -0.3 } }, false));
        QPainterPath rod;
        rod.moveTo(-0.28, -0.18);
        rod.quadTo(0.2, -0.5, 0.75, -0.5);
        p.setPen(QPen(inkTone(200), 0.01));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rod);
        p.setPen(QPen(inkTone(100), 0.006));
        p.drawLine(QPointF(0.75, -0.5), QPointF(0.75, 0.05));
        p.setPen(Qt::NoPen);
    }
    // Reflection.
    p.setBrush(inkTone(90));
    // Two strokes below the hull, the lower one shorter and thinner, so the reflection fades with
    // distance.
    p.drawPath(brushStroke({ { -0.34, 0.08 }, { 0.0, 0.1 }, { 0.3, 0.08 } }, 0.02, 0.4, 0.2));
    p.drawPath(brushStroke({ { -0.2, 0.15 }, { 0.04, 0.16 }, { 0.18, 0.15 } }, 0.015, 0.4, 0.2));
}

// The variant is the number of birds, raised to at least one. Five or more fly in a V; fewer are
// scattered. Positions are in canvas units, with no Pose.
void birds(QPainter &p, const Canvas &c, const Element &e)
{
    const int count = std::max(1, e.variant);
    const QPointF at = c.at(e.x, e.y);
    const double spread = c.len(e.size);
    const bool vee = count >= 5;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        QPointF pos;
        if (vee) {
            // Bird 0 leads with rank 0, birds 1 and 2 share rank 1, and 3 and 4 rank 2, one on
            // each side. With spread 100, rank 1 sits 12 behind the leader and 7 above or below;
            // flip puts the followers on the other side.
            const int rank = (i + 1) / 2;
            const double side = i % 2 ? 1 : -1;
            pos = at + QPointF(-rank * spread * 0.12 * (e.flip ? -1 : 1), side * rank * spread * 0.07);
        } else {
            // The index blocks starting at 0, 20, 40 and 60 keep x, y, size and wing beat from
            // sharing random values for up to twenty birds.
            pos = at + QPointF((rnd(c, i) - 0.5) * spread, (rnd(c, 20 + i) - 0.5) * spread * 0.5);
        }
        const double w = spread * (vee ? 0.06 : 0.09) * (0.75 + 0.5 * rnd(c, 40 + i));
        const double flap = 0.15 + 0.3 * rnd(c, 60 + i);
        p.setBrush(inkTone(220));
        // The left wing is drawn from tip to body and the right one from body to tip, so head and
        // tail values swap to keep both tips thin and both roots thick.
        p.drawPath(brushStroke({ pos + QPointF(-w, -w * 0.1), pos + QPointF(-w * 0.5, -w * flap * 1.6), pos },
            w * 0.22, 0.1, 0.8));
        p.drawPath(brushStroke({ pos, pos + QPointF(w * 0.5, -w * flap * 1.8), pos + QPointF(w, -w * 0.15) },
            w * 0.22, 0.8, 0.1));
    }
}

namespace {

// A white heron standing on one leg, drawn in outline; (x, y) is its foot.
void heron(QPainter &p, const Canvas &c, const Element &e)
{
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    line(p, { 0.0, 0.0 }, { 0.02, -0.42 }, 0.018, 200); // the standing leg
    line(p, { 0.02, -0.42 }, { 0.12, -0.36 }, 0.016, 180); // the other, drawn up
    p.setPen(QPen(inkTone(190), 0.02));
    p.setBrush(QColor(252, 250, 242, 240));
    p.drawPath(poly({ { -0.26, -0.5 }, { -0.12, -0.62 }, { 0.12, -0.64 }, { 0.22, -0.56 }, { 0.1, -0.44 },
        { -0.12, -0.42 } }));
    QPainterPath neck;
    neck.moveTo(0.16, -0.6);
    // An S-curve from the breast to (0.2, -0.94), where the head and bill are placed; move them
    // together.
    neck.cubicTo(0.3, -0.7, 0.12, -0.82, 0.2, -0.94);
    stroke(p, neck, 0.04, 200);
    p.setBrush(inkTone(220));
    p.drawPath(poly({ { 0.2, -0.97 }, { 0.38, -0.93 }, { 0.2, -0.92 } }, false)); // the bill
    p.drawEllipse(QPointF(0.2, -0.95), 0.03, 0.025);
    p.setPen(QPen(inkTone(120), 0.012));
    p.drawLine(QPointF(-0.2, -0.5), QPointF(-0.36, -0.46)); // the tail
    p.setPen(Qt::NoPen);
}

} // namespace

// Variant = how many birds sit; variant -1 is a heron instead.
void perched(QPainter &p, const Canvas &c, const Element &e)
{
    // Negative variants must branch off here, because the next line would turn them into a single
    // ordinary bird.
    if (e.variant < 0)
        return heron(p, c, e);
    const int count = std::max(1, e.variant);
    const QPointF at = c.at(e.x, e.y);
    const double s = c.len(e.size);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Neighbours stand 1.4 s apart and odd ones 0.3 s higher: with s = 10 the second bird is
        // at (14, -3).
        const QPointF pos = at + QPointF(i * s * 1.4 * (e.flip ? -1 : 1), -(i % 2) * s * 0.3);
        // Birds turn alternately right and left, starting to the right, and flip reverses the
        // whole row. The value multiplies the x offsets, mirroring head, tail and bill.
        const double face = (i % 2 == 0) != e.flip ? 1 : -1;
        p.setBrush(inkTone(230));
        p.drawEllipse(pos + QPointF(0, -s * 0.35), s * 0.42, s * 0.3);
        p.drawEllipse(pos + QPointF(face * s * 0.36, -s * 0.68), s * 0.2, s * 0.19);
        // The tail ends 0.25 s below `pos`, while the body's underside is just above it, so the
        // bird seems to sit on a branch passing through that point.
        p.drawPath(
            brushStroke({ pos + QPointF(-face * s * 0.3, -s * 0.3), pos + QPointF(-face * s * 0.7, s * 0.05),
                            pos + QPointF(-face * s * 0.9, s * 0.25) },
                s * 0.2, 0.9, 0.2));
        p.drawPath(brushStroke(
            { pos + QPointF(face * s * 0.5, -s * 0.7), pos + QPointF(face * s * 0.72, -s * 0.66) }, s * 0.08,
            0.9, 0.1));
        p.setBrush(kPaperLine);
        p.drawEllipse(pos + QPointF(face * s * 0.1, -s * 0.36), s * 0.2, s * 0.08);
    }
}

void dragon(QPainter &p, const Canvas &c, const Element &e)
{
    const QPointF at = c.at(e.x, e.y);
    const double s = c.len(e.size);
    Pose pose(p, at, s, e.flip);
    // Head first along the spine, so the brush thins out to the tail.
    const QVector<QPointF> spine { { 0.46, -0.3 }, { 0.34, -0.18 }, { 0.26, 0.0 }, { 0.06, 0.1 },
        { -0.12, -0.04 }, { -0.26, -0.2 }, { -0.44, -0.14 }, { -0.56, 0.04 } };
    // Seven spans of 8 samples plus the end give 57 points, used to place spines, scales and
    // claws. brushStroke gets the original spine because it does its own smoothing.
    const QVector<QPointF> dense = ink::smoothPolyline(spine, 8);
    // Dorsal spines.
    p.setBrush(inkTone(200));
    // Leaves out both ends, so the neighbours i - 1 and i + 1 exist and the head stays clear. The
    // base narrows toward the tail with w, from about 0.046 at i = 4 to 0.004 at 52.
    for (int i = 4; i < dense.size() - 4; i += 4) {
        const QPointF d = dense[i + 1] - dense[i - 1];
        const double len = std::hypot(d.x(), d.y());
        const QPointF n(d.y() / len, -d.x() / len);
        const double w = 0.05 * (1 - double(i) / dense.size());
        p.drawPath(poly({ dense[i] + n * w * 0.5 - d * 0.6, dense[i] + n * (w + 0.035),
                            dense[i] + n * w * 0.5 + d * 0.6 },
            false));
    }
    p.drawPath(brushStroke(spine, 0.11, 0.9, 0.05));
    // Scales as pale arcs along the body.
    p.setPen(QPen(kPaperLine, 0.008));
    p.setBrush(Qt::NoBrush);
    // Stops 8 samples early, where the body is too thin for scales. Qt counts arc angles in
    // sixteenths of a degree; 200 to 340 degrees is the lower part of the ellipse.
    for (int i = 6; i < dense.size() - 8; i += 3)
        p.drawArc(QRectF(dense[i].x() - 0.015, dense[i].y() - 0.012, 0.03, 0.024), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    // Claws.
    p.setBrush(inkTone(220));
    // Sample numbers along the 57-point curve: 16 is exactly the third spine point and 36 lies
    // midway between the fifth and sixth. Changing the spine or its sampling moves the legs.
    for (int k : { 16, 36 }) {
        const QPointF root = dense[k];
        p.drawPath(
            brushStroke({ root, root + QPointF(0.05, 0.08), root + QPointF(0.1, 0.1) }, 0.03, 0.9, 0.4));
        // Three toes spread from the same foot point, ending 0.03 above, level with and 0.03 below
        // it.
        for (int t = -1; t <= 1; ++t)
            p.drawPath(brushStroke(
                { root + QPointF(0.1, 0.1), root + QPointF(0.14, 0.1 + t * 0.03) }, 0.012, 0.9, 0.0));
    }
    // Head: jaw, horns, whiskers, eye.
    p.setBrush(inkTone(235));
    // The outline turns back to x = 0.52 between the two jaw tips, and that notch is the open
    // mouth.
    p.drawPath(poly({ { 0.4, -0.34 }, { 0.5, -0.38 }, { 0.62, -0.34 }, { 0.6, -0.3 }, { 0.52, -0.29 },
        { 0.6, -0.25 }, { 0.46, -0.24 } }));
    p.setBrush(inkTone(200));
    p.drawPath(brushStroke({ { 0.46, -0.36 }, { 0.4, -0.46 }, { 0.3, -0.5 } }, 0.02, 0.9, 0.1));
    p.drawPath(brushStroke({ { 0.5, -0.37 }, { 0.46, -0.48 }, { 0.38, -0.56 } }, 0.018, 0.9, 0.1));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inkTone(150), 0.007));
    QPainterPath whisker;
    whisker.moveTo(0.6, -0.31);
    whisker.cubicTo(0.72, -0.3, 0.76, -0.4, 0.84, -0.36);
    whisker.moveTo(0.58, -0.27);
    whisker.cubicTo(0.68, -0.2, 0.72, -0.12, 0.8, -0.14);
    p.drawPath(whisker);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 248, 236));
    p.drawEllipse(QPointF(0.5, -0.34), 0.012, 0.01);
}

void fish(QPainter &p, const Canvas &c, const Element &e)
{
    const int count = std::max(1, e.variant);
    for (int i = 0; i < count; ++i) {
        const QPointF at = c.at(e.x, e.y) + QPointF(i * c.len(e.size) * 0.9, i * c.len(e.size) * 0.35);
        // Each further fish is a quarter smaller than the first's length: 1, 0.75, 0.5, 0.25. A
        // fifth would have no size, so the variant should stay at 4 or below. Odd ones face the
        // other way.
        Pose pose(p, at, c.len(e.size) * (1 - 0.25 * i), e.flip != (i % 2 == 1), -28);
        QPainterPath body;
        body.moveTo(0.5, 0.0);
        body.cubicTo(0.4, -0.18, 0.0, -0.2, -0.32, -0.04);
        body.lineTo(-0.5, -0.16);
        body.lineTo(-0.44, 0.02);
        body.lineTo(-0.52, 0.16);
        body.lineTo(-0.32, 0.05);
        body.cubicTo(0.0, 0.16, 0.4, 0.14, 0.5, 0.0);
        p.setBrush(inkTone(215));
        p.drawPath(body);
        p.setPen(QPen(kPaperLine, 0.012));
        p.setBrush(Qt::NoBrush);
        // Starting at 90 degrees and spanning 180 draws the left half of each ellipse, so the
        // scales curve toward the tail.
        for (int k = 0; k < 4; ++k)
            p.drawArc(QRectF(0.18 - k * 0.12, -0.06, 0.08, 0.12), 90 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(252, 248, 236));
        p.drawEllipse(QPointF(0.38, -0.04), 0.025, 0.025);
        p.setBrush(inkTone(200));
        p.drawPath(poly({ { 0.05, -0.15 }, { -0.05, -0.3 }, { -0.12, -0.13 } }, false)); // dorsal fin
    }
}

void frogs(QPainter &p, const Canvas &c, const Element &e)
{
    const int count = std::max(1, e.variant);
    const QPointF at = c.at(e.x, e.y);
    const double spread = c.len(e.size);
    for (int i = 0; i < count; ++i) {
        const QPointF pos = at + QPointF((rnd(c, i) - 0.5) * spread, (rnd(c, 20 + i) - 0.5) * spread * 0.3);
        const double s = spread * 0.14 * (0.8 + 0.4 * rnd(c, 40 + i));
        // Facing is chosen at random for each frog, so the element's flip has no effect here.
        Pose pose(p, pos, s, rnd(c, 60 + i) < 0.5);
        p.setBrush(inkTone(80));
        p.drawPath(brushStroke({ { -0.5, 0.06 }, { 0.0, 0.08 }, { 0.5, 0.06 } }, 0.04, 0.4, 0.2));
        // A squat pale body in a dark outline, the folded haunch and the eye standing up
        // off the head: a solid blot at this size reads as a stone.
        p.setBrush(inkTone(215));
        p.drawEllipse(QPointF(-0.22, -0.14), 0.22, 0.13); // haunch
        p.drawPath(brushStroke({ { -0.1, 0.0 }, { 0.08, 0.02 }, { 0.16, 0.0 } }, 0.06, 0.9, 0.5)); // foot
        p.setBrush(inkTone(120));
        p.setPen(QPen(inkTone(225), 0.045));
        p.drawPath(poly({ { -0.36, -0.1 }, { -0.28, -0.3 }, { 0.0, -0.4 }, { 0.28, -0.36 }, { 0.46, -0.26 },
            { 0.5, -0.16 }, { 0.3, -0.06 }, { 0.0, -0.04 } }));
        p.setPen(Qt::NoPen);
        line(p, { 0.28, -0.12 }, { 0.34, 0.02 }, 0.06, 225);
        p.setBrush(inkTone(230));
        // The eye is three ellipses of shrinking size, socket, white and pupil; each must follow
        // the larger one or be hidden by it.
        p.drawEllipse(QPointF(0.28, -0.42), 0.09, 0.08);
        p.setBrush(QColor(250, 246, 232));
        p.drawEllipse(QPointF(0.29, -0.43), 0.05, 0.045);
        p.setBrush(inkTone(240));
        p.drawEllipse(QPointF(0.3, -0.43), 0.022, 0.022);
    }
}

void cart(QPainter &p, const Canvas &c, const Element &e)
{
    // The horse goes ahead between the shafts; the cart is drawn over its flank.
    const double dir = e.flip ? -1 : 1;
    // Must run before this function makes its own Pose, because horse() takes canvas coordinates
    // and sets up a Pose itself. For a cart of size 0.2 at x = 0.5 the horse stands at 0.668 with
    // size 0.11, or at 0.332 when flipped.
    horse(p, c, Element { Motif::Horse, e.x + dir * e.size * 0.84, e.y, e.size * 0.55, 0, e.flip });
    Pose pose(p, c.at(e.x, e.y), c.len(e.size), e.flip);
    line(p, { 0.0, -0.3 }, { 0.66, -0.38 }, 0.02, 215); // shafts
    p.setBrush(inkTone(80));
    p.setPen(QPen(inkTone(200), 0.012));
    p.drawRect(QRectF(-0.46, -0.46, 0.5, 0.2)); // the box
    p.setPen(Qt::NoPen);
    // Bundles of books stacked under the hood.
    for (int k = 0; k < 3; ++k) {
        p.setBrush(QColor(246, 238, 216));
        p.setPen(QPen(inkTone(190), 0.01));
        // Bundles are 0.055 high and stacked 0.06 apart, leaving a thin gap. Each is 0.02 narrower
        // than the one below, with the left edges in line.
        p.drawRect(QRectF(-0.1, -0.52 - k * 0.06, 0.14 - k * 0.02, 0.055));
        p.setPen(Qt::NoPen);
    }
    QPainterPath hood;
    hood.moveTo(-0.5, -0.46);
    hood.quadTo(-0.3, -0.78, -0.12, -0.72);
    hood.lineTo(-0.12, -0.46);
    hood.closeSubpath();
    p.setBrush(inkTone(120));
    p.setPen(QPen(inkTone(210), 0.012));
    p.drawPath(hood);
    for (int k = 1; k < 4; ++k)
        p.drawLine(QPointF(-0.5 + k * 0.095, -0.46), QPointF(-0.46 + k * 0.085, -0.62 - k * 0.03));
    // The wheel, its spokes and hub.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inkTone(225), 0.03));
    // Centre y -0.2 and radius 0.2 put the bottom of the wheel at y = 0, the ground line shared
    // with the horse.
    p.drawEllipse(QPointF(-0.22, -0.2), 0.2, 0.2);
    p.setPen(QPen(inkTone(190), 0.012));
    for (int k = 0; k < 8; ++k) {
        // Eight spokes, 45 degrees apart. Their length of 0.19 ends under the rim, whose inner
        // edge is at 0.185, and the hub drawn last hides where they cross.
        const double a = k * std::numbers::pi / 4;
        p.drawLine(QPointF(-0.22, -0.2), QPointF(-0.22 + 0.19 * std::cos(a), -0.2 + 0.19 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(inkTone(235));
    p.drawEllipse(QPointF(-0.22, -0.2), 0.035, 0.035);
}

} // namespace motif
