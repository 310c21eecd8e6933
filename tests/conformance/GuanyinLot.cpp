// 观音灵签: ordinal, grade, palace, story title and a four-phrase verse on one line, then 诗意
// and 解曰; the second string brings its own empty line before 故事, or is blank.

#include "Inventory.h"
#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

#include <QRegularExpression>

namespace {

const QianSystem& Guanyin() { return QianSystems[2]; }

// "第一" … "第十", then "十一", "二一" … "九九" and "一百".
QString GuanyinOrdinal(int n) {
  if (n <= 10) return QStringLiteral("第") + ChineseNumeral(n);
  if (n == 100) return QStringLiteral("一百");
  return ShortChineseNumeral(n);
}

// "第一签、上签子宫：【" + story title + "】" + the verse.
bool TakeGuanyinHeader(int n, LineReader& lines) {
  static const QRegularExpression kAfterOrdinal(QStringLiteral("^[上中下]签(.)宫：【([^【】]+)】(.*)$"));
  const QString head = GuanyinOrdinal(n) + QStringLiteral("签、");
  const QString line = lines.Peek();
  const QRegularExpressionMatch match = kAfterOrdinal.match(line.mid(head.size()));
  if (!line.startsWith(head) || !match.hasMatch() || !kEarthlyBranches.contains(match.captured(1)) ||
      HasOuterSpace(match.captured(2))) {
    lines.Problem(QStringLiteral("expected “%1” + 上, 中 or 下 + “签” + an earthly branch + “宫：【” + story "
                                 "title + “】” and the verse, found %2")
                      .arg(head, lines.Found()));
    return false;
  }
  const QString verse = match.captured(3);
  if (Phrases(verse).size() != 4 || HasOuterSpace(verse)) {
    lines.Problem(QStringLiteral("expected a verse of four phrases after “】”, found %1").arg(Quote(verse)));
    return false;
  }
  lines.Verse(lines.LineNo(), verse);
  lines.Take();
  return true;
}

void CheckGuanyinFirst(int n, LineReader& lines) {
  const QString meaning = QStringLiteral("诗意：");
  const QString explanation = QStringLiteral("解曰：");
  const auto isExplanation = [&](const QString& line) { return line.startsWith(explanation); };
  if (!TakeGuanyinHeader(n, lines) || !lines.TakeEmpty() || !lines.TakeSection(meaning, isExplanation) ||
      !lines.TakeEmpty() || !lines.TakeSection(explanation)) {
    return;
  }
  lines.ExpectEnd(false);
}

void CheckGuanyinSecond(LineReader& lines) {
  const QString hint = QStringLiteral("the string starts with CR LF CR LF; the joiner adds nothing");
  if (!lines.TakeEmpty(hint) || !lines.TakeEmpty(hint) || !lines.TakeSection(QStringLiteral("故事："))) {
    return;
  }
  lines.ExpectEnd(false);
}

}  // namespace

ShapeReport CheckGuanyinLot(int lotIndex, const QString& first, const QString& second) {
  ShapeReport report;
  const LotStringNumbers numbers = StringNumbersOfLot(Guanyin(), lotIndex);
  LineReader firstLines = LineReader::ForString(numbers.first, first, report);
  CheckGuanyinFirst(lotIndex + Guanyin().FirstLotNo, firstLines);
  LineReader secondLines = LineReader::ForString(numbers.second, second, report);
  if (const auto blank = BlankStringText(numbers.second)) {
    if (second != *blank) secondLines.TextProblem(QStringLiteral("must be exactly %1").arg(Escaped(*blank)));
  } else {
    CheckGuanyinSecond(secondLines);
  }
  return report;
}
