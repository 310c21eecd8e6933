#include "core/divination/Reading.h"

#include "core/content/ContentStore.h"
#include "core/divination/QianSystems.h"
#include "core/platform/Gbk.h"

QByteArray ComposeReading(const QianSystem& system, int lotIndex, const ContentStore& store) {
  const LotStringNumbers numbers = StringNumbersOfLot(system, lotIndex);
  QByteArray reading = store.LoadNumberedString(numbers.first);
  if (numbers.second < 0) return reading;
  reading += system.Joiner;
  reading += store.LoadNumberedString(numbers.second);
  return reading;
}

QStringList ReadingLines(const QByteArray& reading) {
  QStringList lines;
  for (const QByteArray& line : SplitLines(reading)) lines.append(FromGbk(line));
  return lines;
}
