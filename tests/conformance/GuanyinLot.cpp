// 观音灵签: ordinal, grade, palace, story title and a four-phrase verse on one line, then 诗意
// and 解曰; the second string brings its own empty line before 故事, or is blank.

#include "Inventory.h"
#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

#include <QRegularExpression>

namespace {

// The index must stay in step with the order of kQianSystems, as both the string numbers and the
// first lot number are read from this entry.
const QianSystem& guanyin() { return kQianSystems[2]; }

// "第一" … "第十", then "十一", "二一" … "九九" and "一百".
QString guanyinOrdinal(int n) {
  if (n <= 10) return QStringLiteral("第") + chineseNumeral(n);
  // Written 一百 here, while the checks of 关帝灵签 and 黄大仙灵签 want 一佰, so the ordinal functions can't be
  // merged as they are.
  if (n == 100) return QStringLiteral("一百");
  return shortChineseNumeral(n);
}

// "第一签、上签子宫：【" + story title + "】" + the verse.
bool takeGuanyinHeader(int n, LineReader& lines) {
  // Captures the palace, the title and the rest of the line as the verse. The title may not
  // contain 【 or 】, so it ends at the first closing bracket. Static, so the pattern is built once
  // and not per lot.
  static const QRegularExpression kAfterOrdinal(QStringLiteral("^[上中下]签(.)宫：【([^【】]+)】(.*)$"));
  const QString head = guanyinOrdinal(n) + QStringLiteral("签、");
  const QString line = lines.peek();
  // The pattern is matched against what follows the ordinal, which is why startsWith(head) has to
  // be tested as well: the cut alone would accept a wrong ordinal of the same length.
  const QRegularExpressionMatch match = kAfterOrdinal.match(line.mid(head.size()));
  // The pattern lets any single character stand before 宫; the list of branches narrows it down.
  if (!line.startsWith(head) || !match.hasMatch() || !kEarthlyBranches.contains(match.captured(1)) ||
      hasOuterSpace(match.captured(2))) {
    lines.problem(QStringLiteral("expected “%1” + 上, 中 or 下 + “签” + an earthly branch + “宫：【” + story "
                                 "title + “】” and the verse, found %2")
                      .arg(head, lines.found()));
    return false;
  }
  const QString verse = match.captured(3);
  // Tested apart from the pattern, so that a bad verse gets its own message and not the one about
  // the header.
  if (phrases(verse).size() != 4 || hasOuterSpace(verse)) {
    lines.problem(QStringLiteral("expected a verse of four phrases after “】”, found %1").arg(quote(verse)));
    return false;
  }
  // Only the captured part is passed on as verse, as the line also holds the header. lineNo() must
  // be read before take() moves on.
  lines.verse(lines.lineNo(), verse);
  lines.take();
  return true;
}

void checkGuanyinFirst(int n, LineReader& lines) {
  const QString meaning = QStringLiteral("诗意：");
  const QString explanation = QStringLiteral("解曰：");
  const auto isExplanation = [&](const QString& line) { return line.startsWith(explanation); };
  // The 诗意 section gets isExplanation to know where 解曰 begins; 解曰 is the last section and needs no
  // such test.
  if (!takeGuanyinHeader(n, lines) || !lines.takeEmpty() || !lines.takeSection(meaning, isExplanation) ||
      !lines.takeEmpty() || !lines.takeSection(explanation)) {
    return;
  }
  lines.expectEnd(false);
}

void checkGuanyinSecond(LineReader& lines) {
  const QString hint = QStringLiteral("the string starts with CR LF CR LF; the joiner adds nothing");
  // Both empty lines belong to this string itself, so each one is required here and carries the
  // same hint.
  if (!lines.takeEmpty(hint) || !lines.takeEmpty(hint) || !lines.takeSection(QStringLiteral("故事："))) {
    return;
  }
  lines.expectEnd(false);
}

}  // namespace

ShapeReport checkGuanyinLot(int lotIndex, const QString& first, const QString& second) {
  ShapeReport report;
  const LotStringNumbers numbers = stringNumbersOfLot(guanyin(), lotIndex);
  LineReader firstLines = LineReader::forString(numbers.first, first, report);
  checkGuanyinFirst(lotIndex + guanyin().firstLotNo, firstLines);
  LineReader secondLines = LineReader::forString(numbers.second, second, report);
  // A blank second string has no 故事 to look for, so its text must equal the fixed one character
  // for character.
  if (const auto blank = blankStringText(numbers.second)) {
    if (second != *blank) secondLines.textProblem(QStringLiteral("must be exactly %1").arg(escaped(*blank)));
  } else {
    checkGuanyinSecond(secondLines);
  }
  return report;
}
