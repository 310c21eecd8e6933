// The devotional cards shown for each lot system.

#include "Emblems.h"
#include "Lettering.h"
#include "Ink.h"
#include "Ornaments.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <stdexcept>

namespace {

using EmblemFn = void (*)(QPainter &, const QRectF &);

// Everything that sets one card apart from another; the layout itself lives in portraitCard and
// zhugeCard. styleFor fills it with designated initialisers, which must follow the order of
// declaration here, so moving a field means reordering those lists too. Lengths are in image
// pixels.
struct CardStyle {
    QString title {}; // the large calligraphy
    QString header {}; // the system's name on the ribbon
    QString leftCouplet {}; // short vertical lines beside the emblem, may be empty
    QString rightCouplet {};
    // The ground runs from this colour at the centre to frameDark further out; frameDark also
    // backs a band that runs all round.
    QColor frame {};
    QColor frameDark {};
    QColor ornament {};
    ornament::BandPattern band = ornament::BandPattern::Meander;
    double bandWidth = 20;
    int cornerUnits = 0; // 0: the motif runs all round
    bool fittings = true; // corner fittings and the double rule inside the panel
    double titleEdge = 1.2;
    // An upper limit for portrait cards: fittedTitle goes below it when the text is too wide.
    // zhugeCard uses its own fixed sizes for title and header.
    double titleSize = 60;
    double headerSize = 17;
    QColor panelTop {};
    QColor panelBottom {};
    QColor glow {};
    QColor titleTop {};
    QColor titleBottom {};
    QColor titleEdgeColour {};
    QColor ribbon {};
    // Must be set for every style, since the card functions call it without testing for null.
    EmblemFn emblem = nullptr;
    quint32 seed = 0;
};

// Takes the style by value and returns the changed copy. The calls inside pass a QString, so they
// select the text overload and not this function.
CardStyle lettered(CardStyle style, Lettering lettering)
{
    style.title = lettered(style.title, lettering);
    style.header = lettered(style.header, lettering);
    style.leftCouplet = lettered(style.leftCouplet, lettering);
    style.rightCouplet = lettered(style.rightCouplet, lettering);
    return style;
}

// Names match exactly, including case. Fields left out of a list keep the defaults from CardStyle,
// so HDX gets a title edge of 1.2 and a limit of 60 without naming them.
CardStyle styleFor(std::string_view name)
{
    using ornament::BandPattern;
    if (name == "GUANDI")
        return { .title = QStringLiteral("关圣帝君"),
            .header = QStringLiteral("关帝灵签"),
            .leftCouplet = QStringLiteral("忠义千秋"),
            .rightCouplet = QStringLiteral("神威浩荡"),
            .frame = ink::kCinnabar,
            .frameDark = ink::kCinnabarDeep,
            .ornament = ink::kGold,
            .band = BandPattern::Meander,
            .bandWidth = 20,
            .panelTop = QColor(250, 240, 214),
            .panelBottom = QColor(234, 212, 168),
            .glow = QColor(255, 226, 150),
            .titleTop = QColor(150, 24, 16),
            .titleBottom = QColor(92, 12, 8),
            .titleEdgeColour = ink::kGold,
            .ribbon = ink::kJadeDeep,
            .emblem = emblem::guandi,
            .seed = 11 };
    if (name == "HDX")
        return { .title = QStringLiteral("黄大仙"),
            .header = QStringLiteral("黄大仙灵签"),
            .leftCouplet = QStringLiteral("赤松仙迹"),
            .rightCouplet = QStringLiteral("济世灵丹"),
            .frame = ink::kJade,
            .frameDark = ink::kJadeDeep,
            .ornament = ink::kGoldPale,
            .band = BandPattern::Cloud,
            .bandWidth = 14,
            .panelTop = QColor(248, 244, 226),
            .panelBottom = QColor(226, 222, 186),
            .glow = QColor(255, 236, 170),
            .titleTop = QColor(200, 130, 30),
            .titleBottom = QColor(120, 60, 10),
            .titleEdgeColour = QColor(70, 40, 10),
            .ribbon = ink::kCinnabar,
            .emblem = emblem::huangDaXian,
            .seed = 23 };
    if (name == "GUANYIN")
        return { .title = QStringLiteral("观世音菩萨"),
            .header = QStringLiteral("观音灵签"),
            .leftCouplet = QStringLiteral("慈航普度"),
            .rightCouplet = QStringLiteral("甘露洒心"),
            .frame = QColor(64, 120, 118),
            .frameDark = QColor(28, 70, 72),
            .ornament = ink::kGoldPale,
            .band = BandPattern::Cloud,
            .bandWidth = 20,
            .panelTop = QColor(246, 248, 240),
            .panelBottom = QColor(214, 230, 220),
            .glow = QColor(255, 250, 220),
            .titleTop = QColor(40, 96, 90),
            .titleBottom = QColor(16, 50, 50),
            .titleEdgeColour = ink::kGoldPale,
            .ribbon = ink::kCinnabar,
            .emblem = emblem::guanyin,
            .seed = 37 };
    // Without couplets both strings stay empty and paintCouplet draws nothing. The three corner
    // motifs also drop the band's ground and rules.
    if (name == "MAZU")
        return { .title = QStringLiteral("天上圣母"),
            .header = QStringLiteral("妈祖灵签"),
            .frame = QColor(30, 62, 110),
            .frameDark = QColor(14, 30, 62),
            .ornament = ink::kGold,
            .band = BandPattern::Cloud,
            .bandWidth = 18,
            .cornerUnits = 3,
            .titleEdge = 0.8,
            .panelTop = QColor(240, 238, 226),
            .panelBottom = QColor(206, 218, 220),
            .glow = QColor(255, 220, 160),
            .titleTop = QColor(176, 34, 26),
            .titleBottom = QColor(110, 14, 10),
            .titleEdgeColour = ink::kGoldPale,
            .ribbon = ink::kCinnabar,
            .emblem = emblem::mazu,
            .seed = 41 };
    // A titleEdge of 0 makes drawTitle skip the outline, so titleEdgeColour has no effect on this
    // card.
    if (name == "TONGYONG")
        return { .title = QStringLiteral("诚心问道"),
            .header = QStringLiteral("金钱课 · 诸葛灵感神卦"),
            .frame = ink::kCinnabarDeep,
            .frameDark = QColor(80, 12, 10),
            .ornament = ink::kGold,
            .band = BandPattern::Meander,
            .bandWidth = 16,
            .cornerUnits = 2,
            .fittings = false,
            .titleEdge = 0,
            .titleSize = 54,
            .headerSize = 15,
            .panelTop = QColor(248, 238, 214),
            .panelBottom = QColor(236, 218, 180),
            .glow = QColor(255, 230, 170),
            .titleTop = QColor(40, 32, 28),
            .titleBottom = QColor(10, 8, 6),
            .titleEdgeColour = ink::kGold,
            .ribbon = ink::kCinnabar,
            .emblem = emblem::shared,
            .seed = 53 };
    if (name == "ZHUGE")
        return { .title = QStringLiteral("诸葛武侯"),
            .header = QStringLiteral("诸葛神签"),
            .leftCouplet = QStringLiteral("运筹帷幄"),
            .rightCouplet = QStringLiteral("神机妙算"),
            .frame = QColor(34, 58, 52),
            .frameDark = QColor(14, 28, 26),
            .ornament = ink::kGold,
            .band = BandPattern::Meander,
            .bandWidth = 14,
            .panelTop = QColor(244, 240, 226),
            .panelBottom = QColor(214, 220, 200),
            .glow = QColor(255, 240, 200),
            .titleTop = QColor(34, 30, 28),
            .titleBottom = QColor(8, 8, 8),
            .titleEdgeColour = ink::kGold,
            .ribbon = ink::kCinnabar,
            .emblem = emblem::zhuge,
            .seed = 67 };
    // QIAN1 and QIAN2 stand in kSystemPictures but have no style, so they end here as well.
    throw std::invalid_argument("no card style for this name");
}

void paintGround(QPainter &p, const QRectF &all, const CardStyle &s)
{
    // The radius exceeds the distance to the corners, so the darkening is still under way there:
    // at 354 x 398 it is 298.5, against about 266 from centre to corner.
    QRadialGradient g(all.center(), std::max(all.width(), all.height()) * 0.75);
    g.setColorAt(0, s.frame);
    g.setColorAt(1, s.frameDark);
    p.fillRect(all, g);
}

void paintPanel(QPainter &p, const QRectF &panel, QPointF glowAt, double glowRadius, const CardStyle &s)
{
    QLinearGradient g(panel.topLeft(), panel.bottomLeft());
    g.setColorAt(0, s.panelTop);
    g.setColorAt(1, s.panelBottom);
    p.fillRect(panel, g);
    p.save();
    // The glow can be larger than the panel, as on the landscape card, and would spill over the
    // band without this clip.
    p.setClipRect(panel);
    ink::paintRicePaper(p, panel, s.seed, QColor(0, 0, 0, 0));
    ornament::drawHalo(p, glowAt, glowRadius, s.glow, 0);
    p.restore();
}

void paintCouplet(QPainter &p, const QString &text, QPointF topCentre, double charSize, const CardStyle &s)
{
    if (text.isEmpty())
        return;
    // The height must use the same 1.12 line pitch that is passed to drawVerticalText below, or
    // the text would outgrow its strip. Four characters at size 15 give 4 * 16.8 + 12 = 79.2, with
    // 6 spare above topCentre and 6 at the foot.
    const QRectF strip(topCentre.x() - charSize * 0.72, topCentre.y() - 6, charSize * 1.44,
        charSize * 1.12 * text.size() + 12);
    QPainterPath shape;
    shape.addRect(strip);
    ink::paintSoftShadow(p, shape, QPointF(1.5, 2), 3, QColor(0, 0, 0, 80));
    QLinearGradient g(strip.topLeft(), strip.topRight());
    g.setColorAt(0, ink::mix(s.ribbon, Qt::black, 0.2));
    g.setColorAt(0.5, s.ribbon);
    g.setColorAt(1, ink::mix(s.ribbon, Qt::black, 0.25));
    p.setPen(QPen(s.ornament, 0.8));
    p.setBrush(g);
    p.drawRect(strip);
    ink::drawVerticalText(p, text, topCentre, charSize, ink::kGoldPale, 1.12);
}

// JPEG codes 8 x 8 blocks: a long edge that falls on a block boundary costs
// next to nothing, one inside a block costs on every block it crosses.
QRectF snappedToBlocks(const QRectF &r)
{
    // Rounds to the nearest multiple of 8, so an edge may move either way by up to 4: 322 becomes
    // 320 and 366 becomes 368.
    auto snap = [](double v) { return std::round(v / 8) * 8; };
    return QRectF(QPointF(snap(r.left()), snap(r.top())), QPointF(snap(r.right()), snap(r.bottom())));
}

// The outer band; returns the panel it encloses.
QRectF paintFrame(QPainter &p, const QRectF &all, const CardStyle &s)
{
    const double margin = 7, gap = 5;
    // Corner-only bands sit straight on the ground: fewer long edges to encode.
    const QColor bandGround = s.cornerUnits > 0 ? QColor(Qt::transparent) : s.frameDark;
    ornament::drawBand(p, all.adjusted(margin, margin, -margin, -margin), s.bandWidth, s.band, bandGround,
        s.ornament, s.cornerUnits);
    // The gap of 5 is larger than the 4 by which snapping can move an edge, so the panel cannot
    // run over the band. With a band of 20 the inset is 32.
    const double inset = margin + s.bandWidth + gap;
    return snappedToBlocks(all.adjusted(inset, inset, -inset, -inset));
}

void paintPanelEdging(QPainter &p, const QRectF &panel, const CardStyle &s)
{
    if (!s.fittings)
        return;
    // The rules lie 3 and 6 inside the panel and the fittings start at 7, so these insets need to
    // change together.
    ornament::drawDoubleRule(p, panel.adjusted(3, 3, -3, -3), s.ornament, 3);
    ornament::drawCornerFittings(
        p, panel.adjusted(7, 7, -7, -7), 14, ink::withAlpha(s.ornament, 200), s.frameDark);
}

QPainterPath fittedTitle(const QString &text, const QRectF &area, double maxSize)
{
    // Gives each character an equal share of the width, less 2%. Five characters in 268 come to
    // about 52.5, below the usual limit of 60; four in 260 would allow 63.7 and are held at 60.
    const double size = std::min(maxSize, area.width() / text.size() * 0.98);
    return ink::textPath(text, ink::kaiFont(size), area);
}

QImage portraitCard(QSize size, const CardStyle &s)
{
    // A QImage made from a size alone has undefined pixels; paintGround covers the whole area
    // before anything else is drawn.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, size.width(), size.height());
    paintGround(p, all, s);

    const QRectF panel = paintFrame(p, all, s);

    // Reserves 42 on each side for the couplets, and 120 in height for the ribbon above and the
    // title below. A panel of 288 x 336 gives min(204, 216) = 204.
    const double emblemSide = std::min(panel.width() - 84, panel.height() - 120);
    const QRectF emblemBox(panel.center().x() - emblemSide / 2, panel.top() + 40, emblemSide, emblemSide);
    paintPanel(p, panel, emblemBox.center(), emblemSide * 0.62, s);
    paintPanelEdging(p, panel, s);

    // Four characters at 17 would need only 108 and get the minimum of 156; twelve at 15 widen the
    // ribbon to 220.
    const double ribbonWidth = std::max(156.0, s.header.size() * s.headerSize + 40.0);
    const QRectF ribbon(panel.center().x() - ribbonWidth / 2, panel.top() + 9, ribbonWidth, 26);
    ornament::drawCartouche(p, ribbon, s.header, s.ribbon, s.ornament, ink::kGoldPale, s.headerSize);

    // The emblem goes on after the panel, its edging and the ribbon, so it covers them wherever
    // they meet.
    s.emblem(p, emblemBox);
    const double coupletY = emblemBox.top() + 18;
    // A strip at size 15 is 21.6 wide, so centred 24 from the panel's edge it ends at 34.8, inside
    // the 42 left free beside the emblem.
    paintCouplet(p, s.leftCouplet, QPointF(panel.left() + 24, coupletY), 15, s);
    paintCouplet(p, s.rightCouplet, QPointF(panel.right() - 24, coupletY), 15, s);

    // Takes what remains under the emblem, with 4 clear above and 8 below: for a panel ending at
    // 368 and an emblem ending at 276 the area is 80 high.
    const QRectF titleArea(panel.left() + 14, emblemBox.bottom() + 4, panel.width() - 28,
        panel.bottom() - emblemBox.bottom() - 12);
    ornament::drawTitle(p, fittedTitle(s.title, titleArea, s.titleSize), s.titleTop, s.titleBottom,
        s.titleEdgeColour, s.titleEdge);
    // Painting has to finish before the image is returned, as it may be moved or copied while the
    // painter is still alive.
    p.end();
    return image;
}

// 诸葛神签 is landscape: emblem on the left, the name read downwards on the right.
QImage zhugeCard(QSize size, Lettering lettering)
{
    const CardStyle s = lettered(styleFor("ZHUGE"), lettering);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, size.width(), size.height());
    paintGround(p, all, s);
    const QRectF panel = paintFrame(p, all, s);

    // The emblem takes the full panel height less 12 above and below, and the columns on the right
    // get the rest. At 494 x 380 the panel is 448 x 328, the emblem 304 and the column area 118
    // wide.
    const double side = panel.height() - 24;
    const QRectF emblemBox(panel.left() + 18, panel.top() + 12, side, side);
    paintPanel(p, panel, emblemBox.center(), side * 0.6, s);
    paintPanelEdging(p, panel, s);
    s.emblem(p, emblemBox);

    const double columnLeft = emblemBox.right() + 8;
    const double columnWidth = panel.right() - columnLeft;
    // The title is centred at 36% of the column area and the strips at 80%. With 118 to share,
    // that puts them about 52 apart, enough for half a title character (29) plus half a header
    // strip (12.2).
    const double titleX = columnLeft + columnWidth * 0.36;
    const double titleSize = 58;
    const QPainterPath title
        = ink::verticalTextPath(s.title, ink::kaiFont(titleSize), QPointF(titleX, panel.top() + 26), 1.08);
    ornament::drawTitle(p, title, s.titleTop, s.titleBottom, s.titleEdgeColour, s.titleEdge);

    const double stripX = columnLeft + columnWidth * 0.8;
    paintCouplet(p, s.header, QPointF(stripX, panel.top() + 26), 17, s);
    // Both couplets are joined into one strip below the header. Four header characters at 17 end
    // about 108 below the panel's top and this strip starts at 116, so a longer header would need
    // a larger offset.
    paintCouplet(p, s.leftCouplet + s.rightCouplet, QPointF(stripX, panel.top() + 122), 13, s);
    p.end();
    return image;
}

} // namespace

// An unknown name throws std::invalid_argument from styleFor before any image is created.
QImage renderSystemCard(std::string_view name, QSize size, Lettering lettering)
{
    if (name == "ZHUGE")
        return zhugeCard(size, lettering);
    // The lettering is exchanged before layout, so the ribbon, title and strips are measured from
    // the text that is drawn.
    return portraitCard(size, lettered(styleFor(name), lettering));
}
