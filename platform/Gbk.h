#pragma once
// Conversion between Unicode and GBK (code page 936), the encoding of all the program's text.

#include <QByteArray>
#include <QString>

// Characters without a GBK form become '?'.
QByteArray ToGbk(const QString& text);
// Bytes that are no GBK character become U+FFFD.
QString FromGbk(const QByteArray& bytes);
