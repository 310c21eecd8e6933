// 关帝灵签: a header with the lot's number, ordinal and stems, the story titles, the grade, a
// four-line verse and five sections; then 占验 and one or two stories. The lot king and lot 90 are
// special.

#include "Inventory.h"
#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

#include <algorithm>

namespace {

const QianSystem& Guandi() { return QianSystems[0]; }

const QStringList kGuandiSections = {QStringLiteral("圣意"), QStringLiteral("东坡解"),
                                     QStringLiteral("碧仙注"), QStringLiteral("解曰"),
                                     QStringLiteral("释义")};
const QString kSecondStoryHead = QStringLiteral("■");

// "第一" … "第十", then "十一" … "九九" without "第", and "一佰".
QString GuandiOrdinal(int n) {
  if (n <= 10) return QStringLiteral("第") + ChineseNumeral(n);
  if (n == 100) return QStringLiteral("一佰");
  return ShortChineseNumeral(n);
}

// "001→第一签→甲甲→": the number, the ordinal, and the stems of (n - 1) div 10 and (n - 1) mod 10.
QString GuandiHeader(int n) {
  return QStringLiteral("%1→%2签→").arg(n, 3, 10, QLatin1Char('0')).arg(GuandiOrdinal(n)) +
         kHeavenlyStems[(n - 1) / 10] + kHeavenlyStems[(n - 1) % 10] + QStringLiteral("→");
}

bool AreStoryTitles(const QString& titles) {
  const QStringList parts = titles.split(QStringLiteral("■"));
  return parts.size() <= 2 && std::none_of(parts.begin(), parts.end(), [](const QString& title) {
           return title.isEmpty() || HasOuterSpace(title) || title.contains(QStringLiteral("→"));
         });
}

// The titles follow the header on its line, or fill the next line.
bool TakeStoryTitles(const QString& header, LineReader& lines) {
  int titlesLine = lines.LineNo();
  QString titles = lines.Take().mid(header.size());
  if (titles.isEmpty() && !lines.AtEnd() && !lines.Peek().isEmpty()) {
    titlesLine = lines.LineNo();
    titles = lines.Take();
  }
  if (AreStoryTitles(titles)) return true;
  lines.ProblemAtLine(titlesLine, QStringLiteral("expected one or two story titles joined by “■” (on the "
                                                 "header line or the next), found %1")
                                      .arg(Quote(titles)));
  return false;
}

void CheckGuandiFirst(int n, LineReader& lines) {
  const QString header = GuandiHeader(n);
  if (lines.AtEnd() || !lines.Peek().startsWith(header)) {
    lines.Problem(
        QStringLiteral("expected the header “%1” and the story titles, found %2").arg(header, lines.Found()));
    return;
  }
  if (!TakeStoryTitles(header, lines) || !lines.TakeEmpty()) return;
  if (!IsGradeLine(lines.Peek())) {
    lines.Problem(QStringLiteral("expected the grade line (a grade such as “上上”, or two joined by “■”), "
                                 "found %1")
                      .arg(lines.Found()));
    return;
  }
  lines.Take();
  for (int k = 1; k <= 4; ++k) {
    if (!lines.TakeVerse(QStringLiteral("verse line %1 of 4").arg(k))) return;
  }
  const auto isMarker = [](const QString& line) { return kGuandiSections.contains(line); };
  for (const QString& marker : kGuandiSections) {
    if (!lines.TakeEmpty() || !lines.TakeExact(marker) ||
        !lines.TakeBlock(QStringLiteral("the text of ") + marker, isMarker)) {
      return;
    }
  }
  lines.ExpectEnd(false);
}

void CheckGuandiKing(LineReader& lines) {
  if (!lines.TakeExact(QStringLiteral("000→王签→"))) return;
  for (int k = 1; k <= 4; ++k) {
    if (!lines.TakeVerse(QStringLiteral("verse line %1 of 4").arg(k))) return;
  }
  lines.ExpectEnd(true);
}

// head and a title on one line, then the story, up to an empty line or the next story.
bool TakeStory(const QString& head, LineReader& lines) {
  const QString title = lines.Peek().mid(head.size());
  if (lines.AtEnd() || !lines.Peek().startsWith(head) || title.isEmpty() || HasOuterSpace(title)) {
    lines.Problem(QStringLiteral("expected “%1” and the story's title, found %2").arg(head, lines.Found()));
    return false;
  }
  lines.Take();
  const auto isStoryLine = [&] {
    return !lines.AtEnd() && !lines.Peek().isEmpty() && !lines.Peek().startsWith(kSecondStoryHead);
  };
  if (!isStoryLine()) {
    lines.Problem(QStringLiteral("expected the story, found %1").arg(lines.Found()));
    return false;
  }
  while (isStoryLine()) lines.Take();
  return true;
}

void CheckGuandiSecond(LineReader& lines) {
  if (!lines.TakeEmpty(QStringLiteral("the string starts with one CR LF; the joiner adds the other"))) return;
  const auto isStoryHead = [](const QString& line) { return line.startsWith(QStringLiteral("故事→")); };
  if (!lines.TakeExact(QStringLiteral("占验")) ||
      !lines.TakeBlock(QStringLiteral("the text of 占验"), isStoryHead) || !lines.TakeEmpty() ||
      !TakeStory(QStringLiteral("故事→"), lines)) {
    return;
  }
  if (lines.Peek().startsWith(kSecondStoryHead) && !TakeStory(kSecondStoryHead, lines)) return;
  lines.ExpectEnd(false);
}

}  // namespace

ShapeReport CheckGuandiLot(int lotIndex, const QString& first, const QString& second) {
  ShapeReport report;
  const int n = lotIndex + Guandi().FirstLotNo;
  const LotStringNumbers numbers = StringNumbersOfLot(Guandi(), lotIndex);
  LineReader firstLines = LineReader::ForString(numbers.first, first, report);
  if (n == 0) {
    CheckGuandiKing(firstLines);
  } else {
    CheckGuandiFirst(n, firstLines);
  }
  LineReader secondLines = LineReader::ForString(numbers.second, second, report);
  if (const auto blank = BlankStringText(numbers.second)) {
    if (second != *blank) secondLines.TextProblem(QStringLiteral("must be exactly %1").arg(Escaped(*blank)));
  } else {
    CheckGuandiSecond(secondLines);
  }
  return report;
}

bool GuandiHasSecondStory(const QString& second) {
  return second.contains(QStringLiteral("\r\n") + kSecondStoryHead);
}
