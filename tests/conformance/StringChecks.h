#pragma once
// Checks that every numbered string meets, whatever its shape: length, encoding, line breaks,
// and the strings that are blank on purpose.

#include <QByteArray>
#include <QStringList>

// The string as the store hands it out, in GBK. Problems start "string N: ".
QStringList checkNumberedString(int number, const QByteArray& gbk);
