// The Tui Bei cards: an ink-wash scene on rice paper, its number read
// downwards at the right and its cyclic year in a red seal below.

#include "Ink.h"
#include "InkMotifs.h"
#include "Numerals.h"
#include "Pictures.h"
#include "TuiBeiScenes.h"

#include <QPainter>

#include <stdexcept>

namespace {

// Paints a whole card in layers, back to front: the mount, the rice paper, the scene's motifs and
// last the number with its seal. renderTuiBei looks up the scene by image number and picks the
// paper colour from its tone. It then hands one painter and one painting rectangle to each stage,
// so later stages cover earlier ones. Motif elements carry fractions of that rectangle, while the
// inscription is laid out in pixels from its right edge. The image number also feeds the values
// passed to the paper, the motifs and the seal.
constexpr int kMargin = 8;
// JPEG codes pixels in 8 x 8 blocks. kMargin has to stay a multiple of this for the left and top
// edges of the painting to fall on a boundary too.
constexpr int kBlock = 8;
constexpr double kLabelSize = 13;

// Integer division drops the remainder, so 195 becomes 24 * 8 = 192, and 192 stays 192.
int blockFloor(int v)
{
    return v / kBlock * kBlock;
}

QColor paperFor(int tone)
{
    switch (tone) {
    case 1:
        return QColor(244, 238, 220);
    case 2:
        return QColor(233, 229, 216);
    case 3:
        return QColor(232, 216, 188);
    // Tone 0, and any number without a case of its own, gets the warm paper.
    default:
        return QColor(241, 230, 204);
    }
}

// Picks the painter for one element. The switch has no default, so compilers that check enum
// switches can point out a motif added to the enum but not here.
void drawMotif(QPainter &p, const motif::Canvas &c, const Element &e)
{
    using namespace motif;
    switch (e.motif) {
    case Motif::FarHills:
        return farHills(p, c, e);
    case Motif::Peak:
        return peak(p, c, e);
    case Motif::Cliff:
        return cliff(p, c, e);
    case Motif::Water:
        return water(p, c, e);
    case Motif::Waves:
        return waves(p, c, e);
    case Motif::Waterfall:
        return waterfall(p, c, e);
    case Motif::Moon:
        return moon(p, c, e);
    case Motif::Crescent:
        return crescent(p, c, e);
    case Motif::Sun:
        return sun(p, c, e);
    case Motif::Cloud:
        return cloud(p, c, e);
    case Motif::Stars:
        return stars(p, c, e);
    case Motif::Rain:
        return rain(p, c, e);
    case Motif::Snow:
        return snow(p, c, e);
    case Motif::Pine:
        return pine(p, c, e);
    case Motif::Willow:
        return willow(p, c, e);
    case Motif::BareTree:
        return bareTree(p, c, e);
    case Motif::Bamboo:
        return bamboo(p, c, e);
    case Motif::Plum:
        return plum(p, c, e);
    case Motif::Lotus:
        return lotus(p, c, e);
    case Motif::Reeds:
        return reeds(p, c, e);
    case Motif::Rocks:
        return rocks(p, c, e);
    case Motif::Leaves:
        return leaves(p, c, e);
    case Motif::Boat:
        return boat(p, c, e);
    case Motif::Birds:
        return birds(p, c, e);
    case Motif::Perched:
        return perched(p, c, e);
    case Motif::Horse:
        return horse(p, c, e);
    case Motif::Figure:
        return figure(p, c, e);
    case Motif::Dragon:
        return dragon(p, c, e);
    case Motif::Fish:
        return fish(p, c, e);
    case Motif::Pagoda:
        return pagoda(p, c, e);
    case Motif::Pavilion:
        return pavilion(p, c, e);
    case Motif::Hut:
        return hut(p, c, e);
    case Motif::CityWall:
        return cityWall(p, c, e);
    case Motif::Gate:
        return gate(p, c, e);
    case Motif::Bridge:
        return bridge(p, c, e);
    case Motif::Road:
        return road(p, c, e);
    case Motif::Sword:
        return sword(p, c, e);
    case Motif::Spear:
        return spear(p, c, e);
    case Motif::Bow:
        return bow(p, c, e);
    case Motif::Flag:
        return flag(p, c, e);
    case Motif::Drum:
        return drum(p, c, e);
    case Motif::Bell:
        return bell(p, c, e);
    case Motif::Tripod:
        return tripod(p, c, e);
    case Motif::Crown:
        return crown(p, c, e);
    case Motif::Mirror:
        return mirror(p, c, e);
    case Motif::Lantern:
        return lantern(p, c, e);
    case Motif::Kite:
        return kite(p, c, e);
    case Motif::Ball:
        return ball(p, c, e);
    case Motif::Fire:
        return fire(p, c, e);
    case Motif::Smoke:
        return smoke(p, c, e);
    case Motif::Board:
        return board(p, c, e);
    case Motif::Pouch:
        return pouch(p, c, e);
    case Motif::Hanging:
        return hanging(p, c, e);
    case Motif::Fan:
        return fan(p, c, e);
    case Motif::Casket:
        return casket(p, c, e);
    case Motif::Graves:
        return graves(p, c, e);
    case Motif::Cart:
        return cart(p, c, e);
    case Motif::Frogs:
        return frogs(p, c, e);
    case Motif::Cup:
        return cup(p, c, e);
    case Motif::Waterwheel:
        return waterwheel(p, c, e);
    case Motif::TypeTray:
        return typeTray(p, c, e);
    case Motif::Curtain:
        return curtain(p, c, e);
    }
    // Reached only by a motif value that matches no case, since every case returns.
    throw std::logic_error("motif without a painter");
}

// Elements are painted in list order, so a later one covers an earlier one, and moving an entry in
// the table changes the picture.
void paintScene(QPainter &p, const QRectF &area, int n, const Scene &scene)
{
    p.save();
    p.setClipRect(area);
    for (std::size_t i = 0; i < scene.elements.size(); ++i) {
        // Gives each element its own number from card and position: card 3, index 2 gives 3027 +
        // 74 = 3101. Steps of 37 stay below the 1009 between cards for up to 28 elements, so
        // values do not repeat across cards.
        const motif::Canvas canvas { area, quint32(n * 1009 + int(i) * 37) };
        // Keeps a motif's changes to pen, brush or transform from reaching the next one. The clip
        // set above is inherited by each motif.
        p.save();
        drawMotif(p, canvas, scene.elements[i]);
        p.restore();
    }
    p.restore();
}

// The number label and the year seal, on a faint wash of paper so a busy
// scene does not swallow them.
void paintInscription(QPainter &p, const QRectF &area, int n, const QColor &paper)
{
    const QString title = tuiBeiTitle(n);
    const double x = area.right() - 10;
    const double top = area.top() + 5;
    // Worked out from the character count, not measured: three characters give 3 * 13 * 1.08 =
    // 42.12 pixels, and the seal starts 5 pixels below that. A change of label size therefore
    // moves the seal as well.
    const double textHeight = title.size() * kLabelSize * 1.08;
    const QRectF seal(x - 7.5, top + textHeight + 5, 15, 30);

    QPainterPath veil;
    // Reaches 2 pixels above the label and 2 below the seal. It must be painted before both, or it
    // would cover them.
    veil.addRoundedRect(QRectF(x - 8, top - 2, 16, seal.bottom() - top + 4), 4, 4);
    ink::paintSoftShadow(p, veil, QPointF(0, 0), 6, ink::withAlpha(paper, 190));

    ink::drawVerticalText(p, title, QPointF(x, top), kLabelSize, ink::kInk);
    ink::drawSeal(p, seal, sexagenaryYear(n), ink::kSealRed, paper, quint32(n));
}

} // namespace

QImage renderTuiBei(int n, QSize size)
{
    // Throws std::out_of_range for n outside 1 to 60, before any image is made.
    const Scene &scene = tuiBeiScene(n);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor paper = paperFor(scene.paperTone);
    // The painting sits on a plain silk mount. Its edges fall on JPEG block
    // boundaries, where a long straight edge costs almost nothing.
    p.fillRect(image.rect(), ink::mix(paper, QColor(120, 96, 64), 0.28));
    // The right and bottom mount varies from 5 to 12 pixels with the size: width 200 gives
    // blockFloor(195) = 192 and a mount of 8, width 196 gives 184 and a mount of 12.
    const QRectF area(QPointF(kMargin, kMargin),
        QPointF(blockFloor(size.width() - kMargin + 3), blockFloor(size.height() - kMargin + 3)));
    ink::paintRicePaper(p, area, quint32(n * 7 + 3), paper);
    paintScene(p, area, n, scene);
    paintInscription(p, area, n, paper);
    // Ends painting before the image is returned, because p itself is destroyed only after the
    // return value has been made.
    p.end();
    return image;
}
