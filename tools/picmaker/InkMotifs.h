/*
 * Declares the brush motifs that paint one scene element each, together with the Canvas that turns
 * an element's fractional position and size into painter units. The motifs share one signature, so
 * a caller can pick any of them by kind and call it the same way. A motif takes its place, scale,
 * mirroring and variant from the Element, and reaches the painter through the Canvas helpers. The
 * QPainter is shared and keeps its state between calls, so the pen and brush a motif leaves behind
 * are what the next drawing starts with.
 */
#pragma once

#include "TuiBeiScenes.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// Brush motifs for the ink-wash Tui Bei cards.
namespace motif {

// Where a scene is painted, and the per-element seed for its small variations.
struct Canvas {
    // Given in painter units; it need not start at zero, because at() adds its left and top.
    QRectF area;
    // The motifs in InkObjects.cpp reach it by handing the whole Canvas to rnd with an index, as
    // cityWall and typeTray do.
    quint32 seed = 0;

    // Maps fractions of the area to a point, with y growing downwards. On an area at (0, 0) that
    // is 600 wide and 400 tall, at(0.5, 0.25) gives (300, 100). Values outside 0 to 1 are not
    // clamped and land outside the area.
    QPointF at(double x, double y) const
    {
        return { area.left() + x * area.width(), area.top() + y * area.height() };
    }
    // Measures against the width alone, for heights too, so a motif keeps its proportions whatever
    // the shape of the area: on a 600 by 400 area len(0.5) is 300 in both directions.
    double len(double fraction) const { return fraction * area.width(); }
};

QColor inkTone(int alpha);

// Landscape, sky and weather (InkLandscape.cpp).
void farHills(QPainter &p, const Canvas &c, const Element &e);
void peak(QPainter &p, const Canvas &c, const Element &e);
void cliff(QPainter &p, const Canvas &c, const Element &e);
void water(QPainter &p, const Canvas &c, const Element &e);
void waves(QPainter &p, const Canvas &c, const Element &e);
void waterfall(QPainter &p, const Canvas &c, const Element &e);
void moon(QPainter &p, const Canvas &c, const Element &e);
void crescent(QPainter &p, const Canvas &c, const Element &e);
void sun(QPainter &p, const Canvas &c, const Element &e);
void cloud(QPainter &p, const Canvas &c, const Element &e);
void stars(QPainter &p, const Canvas &c, const Element &e);
void rain(QPainter &p, const Canvas &c, const Element &e);
void snow(QPainter &p, const Canvas &c, const Element &e);
void road(QPainter &p, const Canvas &c, const Element &e);

// Trees and plants (InkPlants.cpp).
void pine(QPainter &p, const Canvas &c, const Element &e);
void willow(QPainter &p, const Canvas &c, const Element &e);
void bareTree(QPainter &p, const Canvas &c, const Element &e);
void bamboo(QPainter &p, const Canvas &c, const Element &e);
void plum(QPainter &p, const Canvas &c, const Element &e);
void lotus(QPainter &p, const Canvas &c, const Element &e);
void reeds(QPainter &p, const Canvas &c, const Element &e);
void rocks(QPainter &p, const Canvas &c, const Element &e);
void leaves(QPainter &p, const Canvas &c, const Element &e);

// Living things (InkFigures.cpp).
void figure(QPainter &p, const Canvas &c, const Element &e);
void horse(QPainter &p, const Canvas &c, const Element &e);
void boat(QPainter &p, const Canvas &c, const Element &e);
void birds(QPainter &p, const Canvas &c, const Element &e);
void perched(QPainter &p, const Canvas &c, const Element &e);
void dragon(QPainter &p, const Canvas &c, const Element &e);
void fish(QPainter &p, const Canvas &c, const Element &e);
void frogs(QPainter &p, const Canvas &c, const Element &e);
void cart(QPainter &p, const Canvas &c, const Element &e);

// Buildings and things made (InkObjects.cpp).
void pagoda(QPainter &p, const Canvas &c, const Element &e);
void pavilion(QPainter &p, const Canvas &c, const Element &e);
void hut(QPainter &p, const Canvas &c, const Element &e);
void cityWall(QPainter &p, const Canvas &c, const Element &e);
void gate(QPainter &p, const Canvas &c, const Element &e);
void bridge(QPainter &p, const Canvas &c, const Element &e);
// The meaning of variant changes by motif: for sword, spear and bow it is handed on to Pose, for
// pagoda it counts storeys, for graves mounds, and for several others 1 selects a different
// drawing.
void sword(QPainter &p, const Canvas &c, const Element &e);
void spear(QPainter &p, const Canvas &c, const Element &e);
void bow(QPainter &p, const Canvas &c, const Element &e);
void flag(QPainter &p, const Canvas &c, const Element &e);
void drum(QPainter &p, const Canvas &c, const Element &e);
void bell(QPainter &p, const Canvas &c, const Element &e);
void tripod(QPainter &p, const Canvas &c, const Element &e);
void crown(QPainter &p, const Canvas &c, const Element &e);
void mirror(QPainter &p, const Canvas &c, const Element &e);
void lantern(QPainter &p, const Canvas &c, const Element &e);
void kite(QPainter &p, const Canvas &c, const Element &e);
void ball(QPainter &p, const Canvas &c, const Element &e);
void fire(QPainter &p, const Canvas &c, const Element &e);
void smoke(QPainter &p, const Canvas &c, const Element &e);
void board(QPainter &p, const Canvas &c, const Element &e);
void pouch(QPainter &p, const Canvas &c, const Element &e);
void hanging(QPainter &p, const Canvas &c, const Element &e);
void fan(QPainter &p, const Canvas &c, const Element &e);
void casket(QPainter &p, const Canvas &c, const Element &e);
void graves(QPainter &p, const Canvas &c, const Element &e);
void cup(QPainter &p, const Canvas &c, const Element &e);
void waterwheel(QPainter &p, const Canvas &c, const Element &e);
void typeTray(QPainter &p, const Canvas &c, const Element &e);
void curtain(QPainter &p, const Canvas &c, const Element &e);

} // namespace motif
