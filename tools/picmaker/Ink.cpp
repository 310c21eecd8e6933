/*
 * Supplies the drawing primitives the pictures share: seeded noise, smoothed curves, tapered brush
 * outlines, paper, blur, shadows, vertical text and seals. Point lists go through smoothPolyline,
 * and brushStroke widens the resulting centre line into a fillable outline. Text becomes glyph
 * paths centred by their visible bounds, which drawVerticalText and drawSeal then fill. No state
 * is kept between calls: variation comes from a seed and an index, so the same arguments give the
 * same numbers.
 */
#include "Ink.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace ink {

QFont kaiFont(qreal pixelSize)
{
    QFont font(kKaiFamily);
    // Qt rejects pixel sizes of zero or less, so tiny requests are raised to 1; others round to
    // whole pixels.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(std::clamp(alpha, 0, 255));
    return colour;
}

// Channels are blended separately, alpha included: t = 0 gives a, 1 gives b, and red 28 to 182 at
// 0.5 gives 105. Keep t within 0..1, since it is not clamped.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
        lerp(a.alpha(), b.alpha()));
}

double hash01(quint32 seed, quint32 index)
{
    // Unsigned products wrap by definition, so the result is the same on each platform. Dividing
    // by 2^32 keeps it below 1.
    quint32 h = seed * 0x9E3779B9u ^ (index + 0x7F4A7C15u) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return double(h) / 4294967296.0;
}

double valueNoise(quint32 seed, double x)
{
    const double cell = std::floor(x);
    const double f = x - cell;
    // Easing makes the slope zero at whole x, hiding the joins between cells. At x = 2.25 the
    // weight of the next cell is 0.15625, not 0.25.
    const double smooth = f * f * (3.0 - 2.0 * f);
    // The offset keeps the index positive for x down to minus one million.
    const auto i = quint32(qint64(cell) + 1000000);
    return hash01(seed, i) * (1.0 - smooth) + hash01(seed, i + 1) * smooth;
}

QVector<QPointF> smoothPolyline(const QVector<QPointF> &points, int samplesPerSpan)
{
    if (points.size() < 3)
        return points;
    QVector<QPointF> out;
    const int n = int(points.size());
    for (int i = 0; i < n - 1; ++i) {
        // End points stand in for their missing neighbours, so the curve still starts and ends on
        // the given points. It also passes through each point between them.
        const QPointF p0 = points[std::max(i - 1, 0)];
        const QPointF p1 = points[i];
        const QPointF p2 = points[i + 1];
        const QPointF p3 = points[std::min(i + 2, n - 1)];
        // t stops short of 1 because the next span starts there; the final point is added after
        // the loop. Eight points at 8 samples give 7 * 8 + 1 = 57.
        for (int s = 0; s < samplesPerSpan; ++s) {
            const double t = double(s) / samplesPerSpan;
            const double t2 = t * t, t3 = t2 * t;
            out << 0.5
                    * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2
                        + (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
        }
    }
    out << points.last();
    return out;
}

QPainterPath smoothPath(const QVector<QPointF> &points, bool closed)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    QVector<QPointF> ring = points;
    // Repeating the first point makes the closing span a sampled curve as well, instead of the
    // straight line closeSubpath would draw.
    if (closed)
        ring << points.first();
    const QVector<QPointF> dense = smoothPolyline(ring);
    path.moveTo(dense.first());
    for (int i = 1; i < dense.size(); ++i)
        path.lineTo(dense[i]);
    if (closed)
        path.closeSubpath();
    return path;
}

namespace {

double smoothstep(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Width factor along a stroke: rises from head to 1 over the first 18 percent, then falls to tail.
// With head 0.25, t = 0.09 gives 0.625.
double strokeProfile(double t, double head, double tail)
{
    constexpr double swell = 0.18;
    if (t < swell)
        return head + (1 - head) * smoothstep(t / swell);
    return 1 + (tail - 1) * std::pow((t - swell) / (1 - swell), 1.6);
}

} // namespace

QPainterPath brushStroke(const QVector<QPointF> &centre, qreal maxWidth, qreal head, qreal tail)
{
    const QVector<QPointF> pts = smoothPolyline(centre, 6);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (pts.size() < 2)
        return path;

    // Measures real distance along the line, so the swell does not shift where samples crowd
    // together.
    QVector<double> along(pts.size(), 0.0);
    for (int i = 1; i < pts.size(); ++i)
        along[i] = along[i - 1] + std::hypot(pts[i].x() - pts[i - 1].x(), pts[i].y() - pts[i - 1].y());
    const double total = std::max(along.last(), 1e-6);

    QVector<QPointF> left, right;
    for (int i = 0; i < pts.size(); ++i) {
        // The direction comes from both neighbours, or from one at the ends. The floor on its
        // length avoids dividing by zero when points coincide.
        const QPointF d = pts[std::min(i + 1, int(pts.size()) - 1)] - pts[std::max(i - 1, 0)];
        const double len = std::max(std::hypot(d.x(), d.y()), 1e-6);
        const QPointF normal(-d.y() / len, d.x() / len);
        const double half = 0.5 * maxWidth * strokeProfile(along[i] / total, head, tail);
        left << pts[i] + normal * half;
        right << pts[i] - normal * half;
    }
    path.moveTo(left.first());
    for (int i = 1; i < left.size(); ++i)
        path.lineTo(left[i]);
    for (int i = int(right.size()) - 1; i >= 0; --i)
        path.lineTo(right[i]);
    path.closeSubpath();
    // A round butt where the brush first touched; united so that opposite
    // winding of the two outlines cannot punch a hole.
    const double r0 = 0.5 * maxWidth * head;
    // The limit is in the caller's units. In a figure drawn at unit scale, width 0.06 with head
    // 1.0 gives a radius of 0.03, so no butt is added there.
    if (r0 > 0.3) {
        QPainterPath butt;
        butt.addEllipse(pts.first(), r0, r0);
        path = path.united(butt);
    }
    return path;
}

void paintRicePaper(QPainter &p, const QRectF &rect, quint32 seed, const QColor &base)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(rect, base);
    const double scale = std::max(rect.width(), rect.height());
    // Three hash indexes per blot keep position and radius independent. One blot in three is
    // light, the rest dark.
    for (int i = 0; i < 14; ++i) {
        const QPointF c(rect.left() + hash01(seed, 3 * i) * rect.width(),
            rect.top() + hash01(seed, 3 * i + 1) * rect.height());
        const double r = scale * (0.12 + 0.25 * hash01(seed, 3 * i + 2));
        const bool darker = i % 3 != 0;
        QRadialGradient g(c, r);
        const QColor tone = darker ? QColor(150, 120, 70) : QColor(255, 250, 235);
        g.setColorAt(0, withAlpha(tone, darker ? 16 : 28));
        g.setColorAt(1, withAlpha(tone, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    QRadialGradient rim(rect.center(), 0.75 * scale);
    rim.setColorAt(0.55, QColor(120, 90, 50, 0));
    rim.setColorAt(1.0, QColor(120, 90, 50, 60));
    p.setBrush(rim);
    p.drawRect(rect);
    p.restore();
}

// Needs 32-bit pixels, as rows are read as quint32, and premultiplied alpha, because the four
// channels are averaged separately. Rows are blurred first, then columns.
void boxBlur(QImage &image, int radius)
{
    if (radius < 1)
        return;
    const int w = image.width(), h = image.height();
    QVector<quint32> line(std::max(w, h));
    auto blurLine = [&](auto get, auto set, int n) {
        // The line is copied first, since results overwrite pixels that the window still has to
        // subtract.
        for (int i = 0; i < n; ++i)
            line[i] = get(i);
        int sum[4] = { 0, 0, 0, 0 };
        auto add = [&](quint32 px, int sign) {
            for (int c = 0; c < 4; ++c)
                sum[c] += sign * int((px >> (8 * c)) & 0xff);
        };
        for (int i = -radius; i <= radius; ++i)
            add(line[std::clamp(i, 0, n - 1)], 1);
        const int width = 2 * radius + 1;
        for (int i = 0; i < n; ++i) {
            quint32 out = 0;
            for (int c = 0; c < 4; ++c)
                out |= quint32(sum[c] / width) << (8 * c);
            set(i, out);
            // Slides the window from i to i + 1, so the cost per pixel does not grow with the
            // radius. Clamped indexes repeat the edge pixels.
            add(line[std::clamp(i + radius + 1, 0, n - 1)], 1);
            add(line[std::clamp(i - radius, 0, n - 1)], -1);
        }
    };
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
        blurLine([row](int i) { return row[i]; }, [row](int i, quint32 v) { row[i] = v; }, w);
    }
    for (int x = 0; x < w; ++x) {
        blurLine([&](int i) { return reinterpret_cast<const quint32 *>(image.constScanLine(i))[x]; },
            [&](int i, quint32 v) { reinterpret_cast<quint32 *>(image.scanLine(i))[x] = v; }, h);
    }
}

void paintSoftShadow(
    QPainter &p, const QPainterPath &shape, QPointF offset, qreal radius, const QColor &colour)
{
    const int pad = int(std::ceil(radius * 2)) + 2;
    const QRect box = shape.boundingRect().translated(offset).toAlignedRect().adjusted(-pad, -pad, pad, pad);
    if (box.isEmpty())
        return;
    QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.translate(-box.topLeft() + offset);
        lp.fillPath(shape, colour);
    }
    // Three box passes come close to a Gaussian. Radius 8 gives r = 4 and a spread of 12, within
    // the padding of 18.
    const int r = std::max(1, int(std::lround(radius / 2)));
    for (int pass = 0; pass < 3; ++pass)
        boxBlur(layer, r);
    p.drawImage(box.topLeft(), layer);
}

QPainterPath textPath(const QString &text, const QFont &font, const QRectF &box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    return path;
}

QPainterPath verticalTextPath(const QString &text, const QFont &font, QPointF topCentre, qreal lineFactor)
{
    QPainterPath all;
    // The font must be sized in pixels, as kaiFont does; pixelSize() is -1 for a font sized in
    // points.
    const double cell = font.pixelSize() * lineFactor;
    for (int i = 0; i < text.size(); ++i) {
        QPainterPath glyph;
        // One QChar makes one cell, so the text must hold no surrogate pairs.
        glyph.addText(0, 0, font, text.mid(i, 1));
        const QRectF b = glyph.boundingRect();
        const QPointF centre(topCentre.x(), topCentre.y() + cell * (i + 0.5));
        glyph.translate(centre - b.center());
        all.addPath(glyph);
    }
    return all;
}

void drawVerticalText(QPainter &p, const QString &text, QPointF topCentre, qreal pixelSize,
    const QColor &colour, qreal lineFactor)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(verticalTextPath(text, kaiFont(pixelSize), topCentre, lineFactor));
    p.restore();
}

void drawSeal(QPainter &p, const QRectF &rect, const QString &verticalText, const QColor &red,
    const QColor &paper, quint32 seed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Slightly uneven corners, as a stone-cut seal prints.
    const double j = std::min(rect.width(), rect.height()) * 0.04;
    // Moves a corner by up to 4 percent of the shorter side. The indexes 1 to 8 stay clear of
    // those used for the specks.
    auto wobble = [&](int k) { return (hash01(seed, k) - 0.5) * 2 * j; };
    QPolygonF outline { { rect.left() + wobble(1), rect.top() + wobble(2) },
        { rect.right() + wobble(3), rect.top() + wobble(4) },
        { rect.right() + wobble(5), rect.bottom() + wobble(6) },
        { rect.left() + wobble(7), rect.bottom() + wobble(8) } };
    p.setBrush(red);
    p.drawPolygon(outline);

    const int n = int(verticalText.size());
    const double pad = rect.width() * 0.1;
    const double cell = (rect.height() - 2 * pad) / std::max(n, 1);
    const double size = std::min(cell, rect.width() - 2 * pad) * 0.95;
    // Passing cell / size spreads smaller glyphs over the full cells. A 40 by 80 seal with two
    // characters has pad 4, cell 36 and size 30.4.
    QPainterPath glyphs = verticalTextPath(
        verticalText, kaiFont(size), QPointF(rect.center().x(), rect.top() + pad), cell / size);
    p.setBrush(paper);
    p.drawPath(glyphs);

    // Worn specks where the ink did not take.
    for (int k = 0; k < 5; ++k) {
        const QPointF c(rect.left() + hash01(seed, 20 + k) * rect.width(),
            rect.top() + hash01(seed, 40 + k) * rect.height());
        const double r = 0.3 + hash01(seed, 60 + k) * rect.width() * 0.03;
        p.setBrush(withAlpha(paper, 150));
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

} // namespace ink
