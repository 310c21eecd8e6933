// The window icon and the four menu glyphs.

#include "Ink.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// A new QImage holds undefined pixels, so the fill is what gives the icons their transparent
// ground.
QImage blank(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Laid out in a 32-unit square; a caller wanting another size scales the painter first.
void paintTubeIcon(QPainter &p)
{
    // Sticks first, fanned, so the tube mouth hides their feet.
    const struct {
        double x, lean, top;
    } sticks[] = { { 11.5, -22, 5.0 }, { 14.5, -8, 2.0 }, { 17.5, 7, 2.5 }, { 20.5, 21, 5.5 } };
    for (const auto &s : sticks) {
        p.save();
        // The pivot sits at y = 14, one unit below the tube's top edge at 13, so the sticks fan
        // out from inside the mouth.
        p.translate(s.x, 14);
        p.rotate(s.lean);
        p.setPen(QPen(QColor(110, 74, 36), 0.7));
        p.setBrush(QColor(240, 214, 160));
        // Before the lean, a stick runs from s.top down to y = 16. For top 5.0 the rectangle
        // starts at -9 and is 11 high, ending 2 below the pivot, where the body painted later
        // covers it.
        p.drawRect(QRectF(-1.2, s.top - 14, 2.4, 16 - s.top));
        p.setPen(Qt::NoPen);
        p.setBrush(ink::kCinnabar);
        p.drawRect(QRectF(-1.2, s.top - 14, 2.4, 3.4));
        p.restore();
    }
    const QRectF body(8.5, 13, 15, 17);
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, QColor(120, 80, 34));
    g.setColorAt(0.35, QColor(232, 196, 120));
    g.setColorAt(1, QColor(104, 66, 26));
    p.setPen(QPen(QColor(70, 44, 16), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(body, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::kCinnabar);
    p.drawRect(QRectF(13.5, 17.5, 5, 9));
    p.setPen(QPen(QColor(80, 50, 18), 1.0));
    p.drawLine(QPointF(9, 15.5), QPointF(23, 15.5));
}

// A palette of the image's most used colours (alpha kept), padded to 256.
QVector<QRgb> paletteFor(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    std::vector<std::pair<int, QRgb>> byUse;
    byUse.reserve(counts.size());
    for (const auto &[colour, n] : counts)
        byUse.push_back({ n, colour });
    // Most used first, so that when the image has more than 256 colours it is the rare antialiased
    // blends that drop out. The order among equal counts is left to std::sort.
    std::sort(byUse.begin(), byUse.end(), [](auto a, auto b) { return a.first > b.first; });
    QVector<QRgb> palette;
    for (const auto &entry : byUse) {
        if (palette.size() == 256)
            break;
        palette << entry.second;
    }
    // The table is brought to a full 256 entries with transparent black, however few colours the
    // drawing used.
    while (palette.size() < 256)
        palette << qRgba(0, 0, 0, 0);
    return palette;
}

void paintAPen(QPainter &p)
{
    QFont font(QStringLiteral("Noto Serif CJK SC"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setPen(QColor(30, 40, 90));
    p.setFont(font);
    p.drawText(QRectF(0, 0, 11, 14), Qt::AlignCenter, QStringLiteral("A"));
    p.save();
    p.translate(12, 11);
    // The pen is drawn upright around the origin, then turned 40 degrees clockwise. Its nib at (0,
    // 4) lands near (9.4, 14.1), just below the letter. The save and restore keep the turn from
    // reaching later drawing.
    p.rotate(40);
    p.setPen(QPen(QColor(90, 50, 20), 0.8));
    p.setBrush(QColor(220, 160, 50));
    p.drawRect(QRectF(-1.4, -7, 2.8, 8));
    p.setBrush(ink::kCinnabar);
    p.drawRect(QRectF(-1.4, -8.5, 2.8, 1.8));
    QPolygonF nib { { -1.4, 1 }, { 1.4, 1 }, { 0, 4 } };
    p.setBrush(QColor(250, 230, 190));
    p.drawPolygon(nib);
    p.restore();
}

void paintFolderArrow(QPainter &p)
{
    // A one-unit pen centred on a .5 coordinate fills exactly one pixel column or row, which keeps
    // the straight edges crisp at 16 pixels. The other glyphs use the same half-pixel grid.
    p.setPen(QPen(QColor(140, 96, 20), 1));
    p.setBrush(QColor(236, 190, 80));
    QPolygonF back { { 1.5, 4.5 }, { 6, 4.5 }, { 7.5, 6 }, { 14.5, 6 }, { 14.5, 14.5 }, { 1.5, 14.5 } };
    p.drawPolygon(back);
    p.setBrush(QColor(250, 214, 120));
    // The front leans out to x = 15.5, past the back's 14.5, so the folder looks open. The arrow's
    // tip at y = 8 stops just above this edge.
    QPolygonF front { { 1.5, 14.5 }, { 3, 8.5 }, { 15.5, 8.5 }, { 14.5, 14.5 } };
    p.drawPolygon(front);
    // Arrow going down into the folder.
    p.setPen(QPen(QColor(20, 110, 60), 1));
    p.setBrush(QColor(40, 170, 90));
    QPolygonF arrow { { 10, 0.5 }, { 13, 0.5 }, { 13, 4 }, { 15, 4 }, { 11.5, 8 }, { 8, 4 }, { 10, 4 } };
    p.drawPolygon(arrow);
}

void paintFloppyArrow(QPainter &p)
{
    p.setPen(QPen(QColor(30, 50, 90), 1));
    p.setBrush(QColor(70, 110, 180));
    QPolygonF disk { { 1.5, 1.5 }, { 12, 1.5 }, { 14.5, 4 }, { 14.5, 14.5 }, { 1.5, 14.5 } };
    p.drawPolygon(disk);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 226, 236));
    p.drawRect(QRectF(4, 2, 7, 4.5));
    p.setBrush(QColor(70, 110, 180));
    // The shutter's slot repeats the disk's blue, so it reads as a hole; change both colours
    // together.
    p.drawRect(QRectF(8.5, 2.5, 1.6, 3.2));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(3.5, 9, 9, 5));
    // Arrow out to the right: a new copy.
    p.setPen(QPen(QColor(150, 30, 20), 1));
    p.setBrush(ink::kCinnabar);
    QPolygonF arrow { { 5.5, 10 }, { 9.5, 10 }, { 9.5, 8 }, { 13.5, 11.5 }, { 9.5, 15 }, { 9.5, 13 },
        { 5.5, 13 } };
    p.drawPolygon(arrow);
}

void paintPrinter(QPainter &p)
{
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5)); // paper waiting
    p.setBrush(QColor(160, 164, 172));
    // Painted after the waiting paper and before the printed sheet: the body meets the first at y
    // = 6.5 and is overlapped by the second from 10.5 down, so the paper seems to pass through.
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 180, 80));
    p.drawRect(QRectF(11.5, 8, 1.6, 1.4));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 10.5, 9, 5)); // printed sheet
    p.setPen(QPen(QColor(120, 120, 130), 0.8));
    p.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
    p.drawLine(QPointF(5, 14), QPointF(9.5, 14));
}

} // namespace

QImage renderAppIcon()
{
    QImage image = blank(32);
    {
        // The painter has its own block so that it is finished before the image is read and
        // converted.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintTubeIcon(p);
    }
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    // Pixels whose colour did not make the palette take a close entry; the flags ask for plain
    // matching instead of a dither pattern, which would speckle so small an icon.
    return straight.convertToFormat(
        QImage::Format_Indexed8, paletteFor(straight), Qt::ThresholdDither | Qt::AvoidDither);
}

QImage renderDesktopIcon(int size)
{
    // The window icon's drawing, scaled: it is laid out on a 32-unit square.
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale too: at size 256 the factor is 8, and the one-unit outline becomes 8 pixels
    // wide.
    p.scale(size / 32.0, size / 32.0);
    paintTubeIcon(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Names must match exactly. An unknown one throws, so a misspelt name stops the run instead of
// yielding an empty glyph.
QImage renderMenuGlyph(std::string_view name)
{
    QImage image = blank(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == "setfont")
        paintAPen(p);
    else if (name == "import")
        paintFolderArrow(p);
    else if (name == "saveas")
        paintFloppyArrow(p);
    else if (name == "print")
        paintPrinter(p);
    else
        throw std::invalid_argument("unknown menu glyph");
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
