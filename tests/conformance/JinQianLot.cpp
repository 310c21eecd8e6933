// 金钱课: no lot number; a verse of four seven-character phrases on one line, then 断曰 with four
// four-character phrases.

#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

namespace {

// Entry 5 of kQianSystems. A different order of the table would give the texts the string numbers
// of another system.
const QianSystem& jinQian() { return kQianSystems[5]; }

const QString kJudgement = QStringLiteral("断曰：");

}  // namespace

ShapeReport checkJinQianLot(int lotIndex, const QString& text) {
  ShapeReport report;
  // A lot here has one text, so only the first of its string numbers is used.
  LineReader lines = LineReader::forString(stringNumbersOfLot(jinQian(), lotIndex).first, text, report);
  if (!hasPhrases(lines.peek(), 4, 7) || hasOuterSpace(lines.peek())) {
    lines.problem(QStringLiteral("expected the verse, four seven-character phrases on one line, found %1")
                      .arg(lines.found()));
    return report;
  }
  // The verse line is taken only after its test, so that found() above still describes it.
  lines.takeAsVerse();
  if (!lines.takeEmpty()) return report;
  // Cut before the head is tested; a line shorter than the head gives an empty text. The
  // startsWith() below makes sure that what was cut off really was 断曰.
  const QString judgement = lines.peek().mid(kJudgement.size());
  if (!lines.peek().startsWith(kJudgement) || !hasPhrases(judgement, 4, 4) || hasOuterSpace(judgement)) {
    lines.problem(QStringLiteral("expected “%1” and four four-character phrases, found %2")
                      .arg(kJudgement, lines.found()));
    return report;
  }
  lines.take();
  lines.expectEnd(false);
  return report;
}
