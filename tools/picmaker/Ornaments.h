#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// Classical frames and fittings for the devotional cards.
namespace ornament {

enum class BandPattern { Meander, Cloud };

// A patterned band between `outer` and `outer` shrunk by `width`, the motif
// repeated along each side and turned to face inwards, between two rules.
// With cornerUnits > 0 only that many motifs sit at each end of a side and
// the rules are left out.
void drawBand(QPainter &p, const QRectF &outer, double width, BandPattern pattern, const QColor &ground,
    const QColor &line, int cornerUnits = 0);

// Two thin rules, the usual edging of a panel.
void drawDoubleRule(QPainter &p, const QRectF &rect, const QColor &colour, double gap, double width = 1.0);

// Ruyi-shaped corner fittings inside rect.
void drawCornerFittings(QPainter &p, const QRectF &rect, double size, const QColor &fill, const QColor &edge);

// A soft radial glow, optionally with faint rays.
void drawHalo(QPainter &p, QPointF centre, double radius, const QColor &colour, int rays = 0);

// A ribbon cartouche with text centred in it.
void drawCartouche(QPainter &p, const QRectF &rect, const QString &text, const QColor &ribbon,
    const QColor &edge, const QColor &textColour, double pixelSize);

// A single auspicious cloud, scroll-headed, centred at c.
QPainterPath cloudShape(QPointF c, double size, bool mirrored = false);

// Big calligraphy: soft shadow, gradient body, fine edge.
void drawTitle(QPainter &p, const QPainterPath &glyphs, const QColor &top, const QColor &bottom,
    const QColor &edge, double edgeWidth);

} // namespace ornament
