// 妈祖灵签: a header naming the lot's stem-branch pair, its element, season and direction, then an
// indented two-line verse; the second string brings its own empty line before 解曰. The lot king
// has "签王" for its header.

#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

namespace {

const QianSystem& Mazu() { return QianSystems[3]; }

const QString kMazuIndent = QStringLiteral("\u3000\u3000");
const QChar kEarth = QChar(0x571F);  // 土: its lots suit every direction

// The headers lot n may have: its pair is the n-th of the cycle and its element that pair's 纳音;
// the season and direction go with the element, while an earth lot suits "四方" in any season.
QStringList MazuHeaders(int n) {
  const QChar element = CycleElement(n);
  QStringList endings;
  if (element == kEarth) {
    for (const QString& season : {QStringLiteral("四季"), QStringLiteral("春"), QStringLiteral("夏"),
                                  QStringLiteral("秋"), QStringLiteral("冬")}) {
      endings.append(QStringLiteral("利%1，四方皆宜。").arg(season));
    }
  } else {
    endings.append(QStringLiteral("利%1，宜其%2。").arg(SeasonOf(element), DirectionOf(element)));
  }
  QStringList headers;
  for (const QString& ordinal : EitherNumeral(n)) {
    for (const QString& ending : endings) {
      headers.append(QStringLiteral("第%1签：%2：属%3").arg(ordinal, CyclePair(n), element) + ending);
    }
  }
  return headers;
}

bool IsIndented(const QString& line) {
  const QString text = line.mid(kMazuIndent.size());
  return line.startsWith(kMazuIndent) && !text.isEmpty() && !HasOuterSpace(text);
}

// At least one indented line; all of them, or only one when one is true.
bool TakeIndentedLines(const QString& what, LineReader& lines, bool one) {
  if (lines.AtEnd() || !IsIndented(lines.Peek())) {
    lines.Problem(
        QStringLiteral("expected %1 indented by two ideographic spaces, found %2").arg(what, lines.Found()));
    return false;
  }
  lines.Take();
  while (!one && !lines.AtEnd() && IsIndented(lines.Peek())) lines.Take();
  return true;
}

void CheckMazuFirst(int n, LineReader& lines) {
  if (n == 0) {
    if (!lines.TakeExact(QStringLiteral("签王"))) return;
  } else if (MazuHeaders(n).contains(lines.Peek())) {
    lines.Take();
  } else {
    lines.Problem(QStringLiteral("expected the header “%1” (the lot's pair of the sexagenary cycle, its 纳音 "
                                 "element, and the season and direction of that element), found %2")
                      .arg(MazuHeaders(n).front(), lines.Found()));
    return;
  }
  if (!lines.TakeEmpty() || !lines.TakeVerse(QStringLiteral("verse line 1 of 2"), kMazuIndent) ||
      !lines.TakeVerse(QStringLiteral("verse line 2 of 2"), kMazuIndent)) {
    return;
  }
  lines.ExpectEnd(false);
}

void CheckMazuSecond(int n, LineReader& lines) {
  const QString hint = QStringLiteral("the string starts with CR LF CR LF; the joiner adds nothing");
  if (!lines.TakeEmpty(hint) || !lines.TakeEmpty(hint)) return;
  if (n == 0) {
    if (!TakeIndentedLines(QStringLiteral("the lot king's one line"), lines, true)) return;
  } else if (!lines.TakeExact(QStringLiteral("解曰：")) ||
             !TakeIndentedLines(QStringLiteral("the text of 解曰"), lines, false)) {
    return;
  }
  lines.ExpectEnd(false);
}

}  // namespace

ShapeReport CheckMazuLot(int lotIndex, const QString& first, const QString& second) {
  ShapeReport report;
  const int n = lotIndex + Mazu().FirstLotNo;
  const LotStringNumbers numbers = StringNumbersOfLot(Mazu(), lotIndex);
  LineReader firstLines = LineReader::ForString(numbers.first, first, report);
  CheckMazuFirst(n, firstLines);
  LineReader secondLines = LineReader::ForString(numbers.second, second, report);
  CheckMazuSecond(n, secondLines);
  return report;
}
