/*
 * Joins a lot's strings into one GBK text and cuts such a text into Unicode lines. The joiner goes
 * in even when a piece is empty, and lines are split before they are decoded.
 */
#include "core/divination/Reading.h"

#include "core/content/ContentStore.h"
#include "core/divination/QianSystems.h"
#include "core/platform/Gbk.h"

QByteArray composeReading(const QianSystem& system, int lotIndex, const ContentStore& store) {
  const LotStringNumbers numbers = stringNumbersOfLot(system, lotIndex);
  QByteArray reading = store.loadNumberedString(numbers.first);
  if (numbers.second < 0) return reading;
  reading += system.joiner;
  reading += store.loadNumberedString(numbers.second);
  return reading;
}

QStringList readingLines(const QByteArray& reading) {
  QStringList lines;
  for (const QByteArray& line : splitLines(reading)) lines.append(fromGbk(line));
  return lines;
}
