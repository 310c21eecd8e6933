// 诸葛灵感神卦: the ordinal, the name and grade of the 卦, the verse, and paragraphs on a fixed list
// of topics, each followed by an empty line, spread over the two strings.

#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

#include <QRegularExpression>

namespace {

const QianSystem& LingGan() { return QianSystems[6]; }

const QString kSummary = QStringLiteral("总断");
// All paragraphs in their order; a lot may leave out at most two of them, never 总断.
const QStringList kTopics = {kSummary,
                             QStringLiteral("财运"),
                             QStringLiteral("工作"),
                             QStringLiteral("求职"),
                             QStringLiteral("升学"),
                             QStringLiteral("投机"),
                             QStringLiteral("恋爱"),
                             QStringLiteral("婚姻"),
                             QStringLiteral("迁居"),
                             QStringLiteral("旅行"),
                             QStringLiteral("健康"),
                             QStringLiteral("失物")};
constexpr int kTopicsALotMayLack = 2;
// A long first string already holds 求职 and perhaps 升学 or 健康.
const QStringList kFirstStringTopics = {kSummary,
                                        QStringLiteral("财运"),
                                        QStringLiteral("工作"),
                                        QStringLiteral("求职"),
                                        QStringLiteral("升学"),
                                        QStringLiteral("健康")};
const QStringList kSecondStringTopics = kTopics.mid(3);
const QString kVerseMarker = QStringLiteral("诗曰：");

// The topic that a paragraph line starts with ("财运:" gives 财运), or an empty text.
QString TopicOf(const QString& line) {
  for (const QString& topic : kTopics) {
    if (line.startsWith(topic + u':')) return topic;
  }
  return {};
}

// A topic written with the full-width colon, or an empty text.
QString TopicWithWideColon(const QString& line) {
  for (const QString& topic : kTopics) {
    if (line.startsWith(topic + u'：')) return topic;
  }
  return {};
}

bool IsParagraph(const QString& line) {
  return !TopicOf(line).isEmpty() || !TopicWithWideColon(line).isEmpty();
}

// "第一卦：" + a two-character name + "卦" + grade.
bool TakeLingGanHeader(int n, LineReader& lines) {
  static const QRegularExpression kNameAndGrade(QStringLiteral("^\\p{Han}{2}卦(.+)$"));
  for (const QString& ordinal : EitherNumeral(n)) {
    const QString head = QStringLiteral("第%1卦：").arg(ordinal);
    const QRegularExpressionMatch match = kNameAndGrade.match(lines.Peek().mid(head.size()));
    if (lines.Peek().startsWith(head) && match.hasMatch() && IsGrade(match.captured(1))) {
      lines.Take();
      return true;
    }
  }
  lines.Problem(
      QStringLiteral("expected “第%1卦：” + a two-character name + “卦” + a grade such as “上上”, found %2")
          .arg(ChineseNumeral(n), lines.Found()));
  return false;
}

// Paragraphs up to the end of the string, each followed by an empty line; topics gets their topics
// in order. False when a paragraph breaks the shape.
bool TakeParagraphs(const QStringList& allowed, LineReader& lines, QStringList& topics) {
  while (!lines.AtEnd()) {
    const QString topic = TopicOf(lines.Peek());
    if (topic.isEmpty()) {
      const QString wide = TopicWithWideColon(lines.Peek());
      lines.Problem(wide.isEmpty() ? QStringLiteral("expected a paragraph such as “%1:”, found %2")
                                         .arg(allowed.front(), lines.Found())
                                   : QStringLiteral("write “%1:” with an ASCII colon").arg(wide));
      return false;
    }
    if (!allowed.contains(topic)) {
      lines.Problem(QStringLiteral("“%1:” does not belong in this string").arg(topic));
      return false;
    }
    if (!topics.isEmpty() && kTopics.indexOf(topic) <= kTopics.indexOf(topics.back())) {
      lines.Problem(
          QStringLiteral("“%1:” comes before “%2:” in the order of the topics").arg(topic, topics.back()));
      return false;
    }
    topics.append(topic);
    if (!lines.TakeSection(topic + u':', IsParagraph) ||
        !lines.TakeEmpty(QStringLiteral("each paragraph is followed by an empty line"))) {
      return false;
    }
  }
  return true;
}

// The header, the verse, then 总断 at once and the other paragraphs; ends with CR LF CR LF.
QStringList TakeLingGanFirst(int n, LineReader& lines) {
  if (!TakeLingGanHeader(n, lines) || !lines.TakeEmpty()) return {};
  if (lines.Peek().startsWith(QStringLiteral("诗曰:"))) {
    lines.Problem(QStringLiteral("write “诗曰：” with a full-width colon"));
    return {};
  }
  if (!lines.TakeVerseSection(kVerseMarker, IsParagraph)) return {};
  if (TopicOf(lines.Peek()) != kSummary) {
    lines.Problem(
        QStringLiteral("expected “%1:” right after the verse, found %2").arg(kSummary, lines.Found()));
    return {};
  }
  QStringList topics;
  if (TakeParagraphs(kFirstStringTopics, lines, topics)) lines.ExpectEnd(true);
  return topics;
}

QStringList TakeLingGanSecond(LineReader& lines) {
  QStringList topics;
  if (TakeParagraphs(kSecondStringTopics, lines, topics)) lines.ExpectEnd(true);
  return topics;
}

// What only the two strings together show: no topic twice, and at most two left out.
void CheckTopics(const QStringList& first, const QStringList& second, LineReader& secondLines) {
  for (const QString& topic : second) {
    if (first.contains(topic)) {
      secondLines.TextProblem(QStringLiteral("“%1:” is in the first string already").arg(topic));
    }
  }
  QStringList lacking;
  for (const QString& topic : kTopics) {
    if (!first.contains(topic) && !second.contains(topic)) lacking.append(topic);
  }
  if (lacking.size() > kTopicsALotMayLack) {
    secondLines.TextProblem(QStringLiteral("the lot lacks %1 topics (%2); it may leave out at most %3")
                                .arg(lacking.size())
                                .arg(lacking.join(QStringLiteral(", ")))
                                .arg(kTopicsALotMayLack));
  }
}

}  // namespace

ShapeReport CheckLingGanLot(int lotIndex, const QString& first, const QString& second) {
  ShapeReport report;
  const LotStringNumbers numbers = StringNumbersOfLot(LingGan(), lotIndex);
  LineReader firstLines = LineReader::ForString(numbers.first, first, report);
  const QStringList firstTopics = TakeLingGanFirst(lotIndex + LingGan().FirstLotNo, firstLines);
  LineReader secondLines = LineReader::ForString(numbers.second, second, report);
  const QStringList secondTopics = TakeLingGanSecond(secondLines);
  // Topics are only counted over strings that read through.
  if (report.problems.isEmpty()) CheckTopics(firstTopics, secondTopics, secondLines);
  return report;
}
