#pragma once
// A lot's reading: its one string, or its two strings with the system's joiner between them.

#include <QByteArray>
#include <QStringList>

class ContentStore;
struct QianSystem;

// The reading of lot index i, GBK with CR LF, fetched first string first. A number that holds
// nothing gives an empty piece.
QByteArray composeReading(const QianSystem& system, int lotIndex, const ContentStore& store);

// The reading as the pane shows it: one entry per line; a break at the very end starts no line.
QStringList readingLines(const QByteArray& reading);
