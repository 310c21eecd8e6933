#pragma once

// Small drawing aids shared by the motif files.

#include "Ink.h"
#include "InkMotifs.h"

#include <QPainter>
#include <QPainterPath>

#include <initializer_list>

namespace motif::detail {

inline const QColor kPaperLine(250, 246, 234, 130);
// Tassels, banners and beads in a muted ochre: red cloth in these scenes reads as an emblem.
// The only red on a card is its year seal.
inline const QColor kOchreAccent(156, 116, 60, 205);

inline double rnd(const Canvas &c, int k)
{
    return ink::hash01(c.seed, quint32(k));
}

// Draws in units of one length (a figure's height, a boat's length …),
// facing right, with the origin on the ground.
class Pose final {
public:
    Pose(QPainter &p, QPointF origin, double unit, bool flip, double rotateDegrees = 0)
        : m_p(p)
    {
        m_p.save();
        m_p.translate(origin);
        m_p.scale(flip ? -unit : unit, unit);
        m_p.rotate(rotateDegrees);
        m_p.setPen(Qt::NoPen);
    }
    ~Pose() { m_p.restore(); }
    Pose(const Pose &) = delete;
    Pose &operator=(const Pose &) = delete;

private:
    QPainter &m_p;
};

// A closed outline, smoothed through the points unless `smooth` is false.
inline QPainterPath poly(std::initializer_list<QPointF> pts, bool smooth = true)
{
    const QVector<QPointF> v(pts);
    if (smooth)
        return ink::smoothPath(v, true);
    QPainterPath path;
    path.addPolygon(QPolygonF(v));
    path.closeSubpath();
    return path;
}

inline void line(QPainter &p, QPointF a, QPointF b, double width, int alpha = 230)
{
    p.setPen(QPen(inkTone(alpha), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(Qt::NoPen);
}

// An open path drawn as one ink stroke with round ends, nothing filled.
inline void stroke(QPainter &p, const QPainterPath &path, double width, int alpha = 230)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inkTone(alpha), width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
}

} // namespace motif::detail
