// 诸葛神签: the lot number in three Chinese digits with its verse, then 解签.

#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

namespace {

// The test of the catalogue holds 诸葛神签 to index 4.
const QianSystem& zhuge() { return kQianSystems[4]; }

}  // namespace

ShapeReport checkZhugeLot(int lotIndex, const QString& text) {
  ShapeReport report;
  LineReader lines = LineReader::forString(stringNumbersOfLot(zhuge(), lotIndex).first, text, report);
  // lotIndex counts from 0 and the printed number from firstLotNo, so index 0 is lot 1.
  const QString head = QStringLiteral("第%1签签诗：").arg(threeDigitNumeral(lotIndex + zhuge().firstLotNo));
  if (!lines.peek().startsWith(head)) {
    lines.problem(QStringLiteral("expected “%1” and the verse, found %2").arg(head, lines.found()));
    return report;
  }
  const QString explanation = QStringLiteral("解签：");
  const auto isExplanation = [&](const QString& line) { return line.startsWith(explanation); };
  // The verse starts on the head's own line and runs until 解签; an empty line must come between.
  if (lines.takeVerseSection(head, isExplanation) && lines.takeEmpty() && lines.takeSection(explanation)) {
    lines.expectEnd(false);
  }
  return report;
}
