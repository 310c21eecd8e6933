#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

class QImage;
class QPainter;

// Shared colours, fonts and brush primitives for every picture.
namespace ink {

inline const QColor kCinnabar { 182, 40, 30 };
inline const QColor kCinnabarDeep { 122, 22, 18 };
inline const QColor kGold { 214, 170, 72 };
inline const QColor kGoldPale { 242, 214, 140 };
inline const QColor kGoldDeep { 150, 104, 30 };
inline const QColor kInk { 28, 24, 22 };
inline const QColor kJade { 46, 128, 104 };
inline const QColor kJadeDeep { 22, 78, 66 };
inline const QColor kSealRed { 190, 38, 34 };

inline const QString kKaiFamily = QStringLiteral("AR PL UKai CN");

QFont kaiFont(qreal pixelSize);

QColor withAlpha(QColor colour, int alpha);
QColor mix(const QColor &a, const QColor &b, qreal t);

// Deterministic noise, so every run draws the same pictures.
double hash01(quint32 seed, quint32 index);
double valueNoise(quint32 seed, double x); // smooth, in [0, 1]

// Catmull-Rom curve through the points, sampled into a dense polyline.
QVector<QPointF> smoothPolyline(const QVector<QPointF> &points, int samplesPerSpan = 8);
QPainterPath smoothPath(const QVector<QPointF> &points, bool closed = false);

// A brush stroke: the centre line swells to maxWidth and tapers at both ends.
// `head` and `tail` (0..1) set how blunt each end stays.
QPainterPath brushStroke(
    const QVector<QPointF> &centre, qreal maxWidth, qreal head = 0.25, qreal tail = 0.05);

// Aged rice paper: a base tone with soft mottling and a darker rim.
void paintRicePaper(QPainter &p, const QRectF &rect, quint32 seed, const QColor &base);

// Gaussian-ish blurred shadow of a shape.
void paintSoftShadow(
    QPainter &p, const QPainterPath &shape, QPointF offset, qreal radius, const QColor &colour);
void boxBlur(QImage &image, int radius);

// Text, one character under the other, centred on x.
void drawVerticalText(QPainter &p, const QString &text, QPointF topCentre, qreal pixelSize,
    const QColor &colour, qreal lineFactor = 1.08);
QPainterPath textPath(const QString &text, const QFont &font, const QRectF &box);
QPainterPath verticalTextPath(
    const QString &text, const QFont &font, QPointF topCentre, qreal lineFactor = 1.08);

// A carved seal: red ground, characters left in the paper colour.
void drawSeal(QPainter &p, const QRectF &rect, const QString &verticalText, const QColor &red,
    const QColor &paper, quint32 seed);

} // namespace ink
