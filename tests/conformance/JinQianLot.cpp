// 金钱课: no lot number; a verse of four seven-character phrases on one line, then 断曰 with four
// four-character phrases.

#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

namespace {

const QianSystem& JinQian() { return QianSystems[5]; }

const QString kJudgement = QStringLiteral("断曰：");

}  // namespace

ShapeReport CheckJinQianLot(int lotIndex, const QString& text) {
  ShapeReport report;
  LineReader lines = LineReader::ForString(StringNumbersOfLot(JinQian(), lotIndex).first, text, report);
  if (!HasPhrases(lines.Peek(), 4, 7) || HasOuterSpace(lines.Peek())) {
    lines.Problem(QStringLiteral("expected the verse, four seven-character phrases on one line, found %1")
                      .arg(lines.Found()));
    return report;
  }
  lines.TakeAsVerse();
  if (!lines.TakeEmpty()) return report;
  const QString judgement = lines.Peek().mid(kJudgement.size());
  if (!lines.Peek().startsWith(kJudgement) || !HasPhrases(judgement, 4, 4) || HasOuterSpace(judgement)) {
    lines.Problem(QStringLiteral("expected “%1” and four four-character phrases, found %2")
                      .arg(kJudgement, lines.Found()));
    return report;
  }
  lines.Take();
  lines.ExpectEnd(false);
  return report;
}
