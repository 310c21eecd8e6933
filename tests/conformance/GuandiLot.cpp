// 关帝灵签: a header with the lot's number, ordinal and stems, the story titles, the grade, a
// four-line verse and five sections; then 占验 and one or two stories. The lot king and lot 90 are
// special.

#include "Inventory.h"
#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

#include <algorithm>

namespace {

// The index binds this checker to the order of kQianSystems. If the table were reordered, lot and
// string numbers would come from another system.
const QianSystem& guandi() { return kQianSystems[0]; }

// The order counts: checkGuandiFirst expects the headings in this order. It also uses the list to
// tell a heading from the text of a section.
const QStringList kGuandiSections = {QStringLiteral("圣意"), QStringLiteral("东坡解"),
                                     QStringLiteral("碧仙注"), QStringLiteral("解曰"),
                                     QStringLiteral("释义")};
const QString kSecondStoryHead = QStringLiteral("■");

// "第一" … "第十", then "十一" … "九九" without "第", and "一佰".
QString guandiOrdinal(int n) {
  if (n <= 10) return QStringLiteral("第") + chineseNumeral(n);
  if (n == 100) return QStringLiteral("一佰");
  return shortChineseNumeral(n);
}

// "001→第一签→甲甲→": the number, the ordinal, and the stems of (n - 1) div 10 and (n - 1) mod 10.
QString guandiHeader(int n) {
  // n must be 1 to 100, since lot 0 would index the stems with -1 and lot 101 with 10. Lot 25
  // gives 24 / 10 = 2 and 24 % 10 = 4, so the stems are 丙戊.
  return QStringLiteral("%1→%2签→").arg(n, 3, 10, QLatin1Char('0')).arg(guandiOrdinal(n)) +
         kHeavenlyStems[(n - 1) / 10] + kHeavenlyStems[(n - 1) % 10] + QStringLiteral("→");
}

bool areStoryTitles(const QString& titles) {
  // split() keeps empty parts, so an empty text gives one empty title and “A■” gives “A” and an
  // empty one; both are refused below.
  const QStringList parts = titles.split(QStringLiteral("■"));
  return parts.size() <= 2 && std::none_of(parts.begin(), parts.end(), [](const QString& title) {
           return title.isEmpty() || hasOuterSpace(title) || title.contains(QStringLiteral("→"));
         });
}

// The titles follow the header on its line, or fill the next line.
bool takeStoryTitles(const QString& header, LineReader& lines) {
  // take() moves on, so the number of the line the titles came from is saved for the message.
  int titlesLine = lines.lineNo();
  // Cutting by length relies on the caller having checked that the line starts with header.
  QString titles = lines.take().mid(header.size());
  // An empty next line is left untaken. The titles then stay empty and the problem is reported at
  // the header line.
  if (titles.isEmpty() && !lines.atEnd() && !lines.peek().isEmpty()) {
    titlesLine = lines.lineNo();
    titles = lines.take();
  }
  if (areStoryTitles(titles)) return true;
  lines.problemAtLine(titlesLine, QStringLiteral("expected one or two story titles joined by “■” (on the "
                                                 "header line or the next), found %1")
                                      .arg(quote(titles)));
  return false;
}

// Stops at the first step that fails, because each later step counts on the reader standing at the
// right line.
void checkGuandiFirst(int n, LineReader& lines) {
  const QString header = guandiHeader(n);
  if (lines.atEnd() || !lines.peek().startsWith(header)) {
    lines.problem(
        QStringLiteral("expected the header “%1” and the story titles, found %2").arg(header, lines.found()));
    return;
  }
  if (!takeStoryTitles(header, lines) || !lines.takeEmpty()) return;
  // The grade line is looked at first and taken only when it fits, so that found() can still
  // describe it in the message.
  if (!isGradeLine(lines.peek())) {
    lines.problem(QStringLiteral("expected the grade line (a grade such as “上上”, or two joined by “■”), "
                                 "found %1")
                      .arg(lines.found()));
    return;
  }
  lines.take();
  for (int k = 1; k <= 4; ++k) {
    if (!lines.takeVerse(QStringLiteral("verse line %1 of 4").arg(k))) return;
  }
  // Accepts each of the five headings, not just the next one, so a heading out of turn is still
  // seen as a heading and not as section text.
  const auto isMarker = [](const QString& line) { return kGuandiSections.contains(line); };
  for (const QString& marker : kGuandiSections) {
    // An empty line comes before each heading, the first one included, where it parts the verse
    // from 圣意.
    if (!lines.takeEmpty() || !lines.takeExact(marker) ||
        !lines.takeBlock(QStringLiteral("the text of ") + marker, isMarker)) {
      return;
    }
  }
  lines.expectEnd(false);
}

// The king has no stems, titles, grade or sections. Its header must be the whole line and the
// verse follows with no empty line between.
void checkGuandiKing(LineReader& lines) {
  if (!lines.takeExact(QStringLiteral("000→王签→"))) return;
  for (int k = 1; k <= 4; ++k) {
    if (!lines.takeVerse(QStringLiteral("verse line %1 of 4").arg(k))) return;
  }
  lines.expectEnd(true);
}

// head and a title on one line, then the story, up to an empty line or the next story.
bool takeStory(const QString& head, LineReader& lines) {
  // mid() past the end gives an empty text, so a short line is refused by the test below even
  // though the cut is made before startsWith().
  const QString title = lines.peek().mid(head.size());
  if (lines.atEnd() || !lines.peek().startsWith(head) || title.isEmpty() || hasOuterSpace(title)) {
    lines.problem(QStringLiteral("expected “%1” and the story's title, found %2").arg(head, lines.found()));
    return false;
  }
  lines.take();
  // Captures the reader by reference, so each call judges the line that is current after the last
  // take().
  const auto isStoryLine = [&] {
    return !lines.atEnd() && !lines.peek().isEmpty() && !lines.peek().startsWith(kSecondStoryHead);
  };
  // Without this test a title with no story under it would pass, as the loop below accepts zero
  // lines.
  if (!isStoryLine()) {
    lines.problem(QStringLiteral("expected the story, found %1").arg(lines.found()));
    return false;
  }
  while (isStoryLine()) lines.take();
  return true;
}

void checkGuandiSecond(LineReader& lines) {
  if (!lines.takeEmpty(QStringLiteral("the string starts with one CR LF; the joiner adds the other"))) return;
  // Ends the text of 占验 at the story's head. Only the start of the line is tested because the
  // title follows on it.
  const auto isStoryHead = [](const QString& line) { return line.startsWith(QStringLiteral("故事→")); };
  if (!lines.takeExact(QStringLiteral("占验")) ||
      !lines.takeBlock(QStringLiteral("the text of 占验"), isStoryHead) || !lines.takeEmpty() ||
      !takeStory(QStringLiteral("故事→"), lines)) {
    return;
  }
  // The first story stops at a line starting with “■” without taking it, so that line is still
  // current here. The second story is optional; a third would be left over for expectEnd().
  if (lines.peek().startsWith(kSecondStoryHead) && !takeStory(kSecondStoryHead, lines)) return;
  lines.expectEnd(false);
}

}  // namespace

ShapeReport checkGuandiLot(int lotIndex, const QString& first, const QString& second) {
  ShapeReport report;
  const int n = lotIndex + guandi().firstLotNo;
  const LotStringNumbers numbers = stringNumbersOfLot(guandi(), lotIndex);
  LineReader firstLines = LineReader::forString(numbers.first, first, report);
  // Lot number 0 is the king. It must be sorted out here because guandiHeader() can't build a
  // header for 0.
  if (n == 0) {
    checkGuandiKing(firstLines);
  } else {
    checkGuandiFirst(n, firstLines);
  }
  LineReader secondLines = LineReader::forString(numbers.second, second, report);
  // Certain strings are blank by design and would fail the line rules, so they are compared whole
  // with their fixed text. The reader is made beforehand to report a difference under the right
  // string number.
  if (const auto blank = blankStringText(numbers.second)) {
    if (second != *blank) secondLines.textProblem(QStringLiteral("must be exactly %1").arg(escaped(*blank)));
  } else {
    checkGuandiSecond(secondLines);
  }
  return report;
}

bool guandiHasSecondStory(const QString& second) {
  // “■” counts only at the start of a line after a CR LF. One inside a line, as between two
  // titles, is no second story.
  return second.contains(QStringLiteral("\r\n") + kSecondStoryHead);
}
