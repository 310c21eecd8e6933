#pragma once
// Conversion between Unicode and GBK (code page 936), the encoding of all the program's text,
// and from the other Windows code pages that documents may use.

#include <QByteArray>
#include <QString>

// Characters without a GBK form become '?'.
QByteArray toGbk(const QString& text);
// The position of the first character of text that has no GBK form, or -1 when every one has.
qsizetype firstWithoutGbk(const QString& text);
// Bytes that are no GBK character become U+FFFD.
QString fromGbk(const QByteArray& bytes);
// The same for any Windows code page (936, 950, 932, 1252 …); a code page the system cannot
// convert is read as Latin-1.
QString fromCodePage(const QByteArray& bytes, int codePage);
