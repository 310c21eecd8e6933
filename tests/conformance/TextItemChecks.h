#pragma once
// Checks of the prophecy texts, the store's named text items: their bytes, and the layout of
// their lines.

#include "Inventory.h"
#include "ShapeReport.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Byte and line counts, CR LF after every line and no lone CR or LF, no byte-order mark, tab,
// NUL or other control byte, and only GB2312 characters besides ASCII. lines are the item's lines
// as the store splits them. Problems start "item NAME: ".
QStringList checkTextItemBytes(const TextItemFacts& facts, const QByteArray& bytes,
                               const QList<QByteArray>& lines);

// The opening, the titles and the indentation of an item's lines (GBK, as the store splits them).
// The lines of verse and prose are handed back as verses.
ShapeReport checkProphecyLayout(const QByteArray& name, const QList<QByteArray>& lines);
