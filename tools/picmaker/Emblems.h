#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// The central emblem of each system card, drawn to fill a square box.
namespace emblem {

void guandi(QPainter &p, const QRectF &box); // crescent-moon glaive and the Spring and Autumn annals
void huangDaXian(QPainter &p, const QRectF &box); // gourd and crane
void guanyin(QPainter &p, const QRectF &box); // willow branch in the pure vase, lotus
void mazu(QPainter &p, const QRectF &box); // waves and a guiding lantern
void zhuge(QPainter &p, const QRectF &box); // feather fan over the eight trigrams
void shared(QPainter &p, const QRectF &box); // incense burner with coins

// Trigram lines for value 0..7 (bit 0 is the bottom line, 1 = solid).
void trigram(QPainter &p, QPointF centre, double width, double lineHeight, int lines, const QColor &colour);

} // namespace emblem
