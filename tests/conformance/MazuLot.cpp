// 妈祖灵签: a header naming the lot's stem-branch pair, its element, season and direction, then an
// indented two-line verse; the second string brings its own empty line before 解曰. The lot king
// has "签王" for its header.

#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

namespace {

const QianSystem& mazu() { return kQianSystems[3]; }

const QString kMazuIndent = QStringLiteral("\u3000\u3000");
const QChar kEarth = QChar(0x571F);  // 土: its lots suit every direction

// The headers lot n may have: its pair is the n-th of the cycle and its element that pair's 纳音;
// the season and direction go with the element, while an earth lot suits "四方" in any season.
QStringList mazuHeaders(int n) {
  const QChar element = cycleElement(n);
  QStringList endings;
  if (element == kEarth) {
    for (const QString& season : {QStringLiteral("四季"), QStringLiteral("春"), QStringLiteral("夏"),
                                  QStringLiteral("秋"), QStringLiteral("冬")}) {
      endings.append(QStringLiteral("利%1，四方皆宜。").arg(season));
    }
  } else {
    endings.append(QStringLiteral("利%1，宜其%2。").arg(seasonOf(element), directionOf(element)));
  }
  QStringList headers;
  for (const QString& ordinal : eitherNumeral(n)) {
    for (const QString& ending : endings) {
      headers.append(QStringLiteral("第%1签：%2：属%3").arg(ordinal, cyclePair(n), element) + ending);
    }
  }
  return headers;
}

bool isIndented(const QString& line) {
  const QString text = line.mid(kMazuIndent.size());
  return line.startsWith(kMazuIndent) && !text.isEmpty() && !hasOuterSpace(text);
}

// At least one indented line; all of them, or only one when one is true.
bool takeIndentedLines(const QString& what, LineReader& lines, bool one) {
  if (lines.atEnd() || !isIndented(lines.peek())) {
    lines.problem(
        QStringLiteral("expected %1 indented by two ideographic spaces, found %2").arg(what, lines.found()));
    return false;
  }
  lines.take();
  while (!one && !lines.atEnd() && isIndented(lines.peek())) lines.take();
  return true;
}

void checkMazuFirst(int n, LineReader& lines) {
  if (n == 0) {
    if (!lines.takeExact(QStringLiteral("签王"))) return;
  } else if (mazuHeaders(n).contains(lines.peek())) {
    lines.take();
  } else {
    lines.problem(QStringLiteral("expected the header “%1” (the lot's pair of the sexagenary cycle, its 纳音 "
                                 "element, and the season and direction of that element), found %2")
                      .arg(mazuHeaders(n).front(), lines.found()));
    return;
  }
  if (!lines.takeEmpty() || !lines.takeVerse(QStringLiteral("verse line 1 of 2"), kMazuIndent) ||
      !lines.takeVerse(QStringLiteral("verse line 2 of 2"), kMazuIndent)) {
    return;
  }
  lines.expectEnd(false);
}

void checkMazuSecond(int n, LineReader& lines) {
  const QString hint = QStringLiteral("the string starts with CR LF CR LF; the joiner adds nothing");
  if (!lines.takeEmpty(hint) || !lines.takeEmpty(hint)) return;
  if (n == 0) {
    if (!takeIndentedLines(QStringLiteral("the lot king's one line"), lines, true)) return;
  } else if (!lines.takeExact(QStringLiteral("解曰：")) ||
             !takeIndentedLines(QStringLiteral("the text of 解曰"), lines, false)) {
    return;
  }
  lines.expectEnd(false);
}

}  // namespace

ShapeReport checkMazuLot(int lotIndex, const QString& first, const QString& second) {
  ShapeReport report;
  const int n = lotIndex + mazu().firstLotNo;
  const LotStringNumbers numbers = stringNumbersOfLot(mazu(), lotIndex);
  LineReader firstLines = LineReader::forString(numbers.first, first, report);
  checkMazuFirst(n, firstLines);
  LineReader secondLines = LineReader::forString(numbers.second, second, report);
  checkMazuSecond(n, secondLines);
  return report;
}
