// 诸葛神签: the lot number in three Chinese digits with its verse, then 解签.

#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

namespace {

const QianSystem& Zhuge() { return QianSystems[4]; }

}  // namespace

ShapeReport CheckZhugeLot(int lotIndex, const QString& text) {
  ShapeReport report;
  LineReader lines = LineReader::ForString(StringNumbersOfLot(Zhuge(), lotIndex).first, text, report);
  const QString head = QStringLiteral("第%1签签诗：").arg(ThreeDigitNumeral(lotIndex + Zhuge().FirstLotNo));
  if (!lines.Peek().startsWith(head)) {
    lines.Problem(QStringLiteral("expected “%1” and the verse, found %2").arg(head, lines.Found()));
    return report;
  }
  const QString explanation = QStringLiteral("解签：");
  const auto isExplanation = [&](const QString& line) { return line.startsWith(explanation); };
  if (lines.TakeVerseSection(head, isExplanation) && lines.TakeEmpty() && lines.TakeSection(explanation)) {
    lines.ExpectEnd(false);
  }
  return report;
}
