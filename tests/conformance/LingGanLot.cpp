// 诸葛灵感神卦: the ordinal, the name and grade of the 卦, the verse, and paragraphs on a fixed list
// of topics, each followed by an empty line, spread over the two strings.

#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

#include <QRegularExpression>

namespace {

const QianSystem& lingGan() { return kQianSystems[6]; }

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
QString topicOf(const QString& line) {
  for (const QString& topic : kTopics) {
    if (line.startsWith(topic + u':')) return topic;
  }
  return {};
}

// A topic written with the full-width colon, or an empty text.
QString topicWithWideColon(const QString& line) {
  for (const QString& topic : kTopics) {
    if (line.startsWith(topic + u'：')) return topic;
  }
  return {};
}

bool isParagraph(const QString& line) {
  return !topicOf(line).isEmpty() || !topicWithWideColon(line).isEmpty();
}

// "第一卦：" + a two-character name + "卦" + grade.
bool takeLingGanHeader(int n, LineReader& lines) {
  static const QRegularExpression kNameAndGrade(QStringLiteral("^\\p{Han}{2}卦(.+)$"));
  for (const QString& ordinal : eitherNumeral(n)) {
    const QString head = QStringLiteral("第%1卦：").arg(ordinal);
    const QRegularExpressionMatch match = kNameAndGrade.match(lines.peek().mid(head.size()));
    if (lines.peek().startsWith(head) && match.hasMatch() && isGrade(match.captured(1))) {
      lines.take();
      return true;
    }
  }
  lines.problem(
      QStringLiteral("expected “第%1卦：” + a two-character name + “卦” + a grade such as “上上”, found %2")
          .arg(chineseNumeral(n), lines.found()));
  return false;
}

// Paragraphs up to the end of the string, each followed by an empty line; topics gets their topics
// in order. False when a paragraph breaks the shape.
bool takeParagraphs(const QStringList& allowed, LineReader& lines, QStringList& topics) {
  while (!lines.atEnd()) {
    const QString topic = topicOf(lines.peek());
    if (topic.isEmpty()) {
      const QString wide = topicWithWideColon(lines.peek());
      lines.problem(wide.isEmpty() ? QStringLiteral("expected a paragraph such as “%1:”, found %2")
                                         .arg(allowed.front(), lines.found())
                                   : QStringLiteral("write “%1:” with an ASCII colon").arg(wide));
      return false;
    }
    if (!allowed.contains(topic)) {
      lines.problem(QStringLiteral("“%1:” does not belong in this string").arg(topic));
      return false;
    }
    if (!topics.isEmpty() && kTopics.indexOf(topic) <= kTopics.indexOf(topics.back())) {
      lines.problem(
          QStringLiteral("“%1:” comes before “%2:” in the order of the topics").arg(topic, topics.back()));
      return false;
    }
    topics.append(topic);
    if (!lines.takeSection(topic + u':', isParagraph) ||
        !lines.takeEmpty(QStringLiteral("each paragraph is followed by an empty line"))) {
      return false;
    }
  }
  return true;
}

// The header, the verse, then 总断 at once and the other paragraphs; ends with CR LF CR LF.
QStringList takeLingGanFirst(int n, LineReader& lines) {
  if (!takeLingGanHeader(n, lines) || !lines.takeEmpty()) return {};
  if (lines.peek().startsWith(QStringLiteral("诗曰:"))) {
    lines.problem(QStringLiteral("write “诗曰：” with a full-width colon"));
    return {};
  }
  if (!lines.takeVerseSection(kVerseMarker, isParagraph)) return {};
  if (topicOf(lines.peek()) != kSummary) {
    lines.problem(
        QStringLiteral("expected “%1:” right after the verse, found %2").arg(kSummary, lines.found()));
    return {};
  }
  QStringList topics;
  if (takeParagraphs(kFirstStringTopics, lines, topics)) lines.expectEnd(true);
  return topics;
}

QStringList takeLingGanSecond(LineReader& lines) {
  QStringList topics;
  if (takeParagraphs(kSecondStringTopics, lines, topics)) lines.expectEnd(true);
  return topics;
}

// What only the two strings together show: no topic twice, and at most two left out.
void checkTopics(const QStringList& first, const QStringList& second, LineReader& secondLines) {
  for (const QString& topic : second) {
    if (first.contains(topic)) {
      secondLines.textProblem(QStringLiteral("“%1:” is in the first string already").arg(topic));
    }
  }
  QStringList lacking;
  for (const QString& topic : kTopics) {
    if (!first.contains(topic) && !second.contains(topic)) lacking.append(topic);
  }
  if (lacking.size() > kTopicsALotMayLack) {
    secondLines.textProblem(QStringLiteral("the lot lacks %1 topics (%2); it may leave out at most %3")
                                .arg(lacking.size())
                                .arg(lacking.join(QStringLiteral(", ")))
                                .arg(kTopicsALotMayLack));
  }
}

}  // namespace

ShapeReport checkLingGanLot(int lotIndex, const QString& first, const QString& second) {
  ShapeReport report;
  const LotStringNumbers numbers = stringNumbersOfLot(lingGan(), lotIndex);
  LineReader firstLines = LineReader::forString(numbers.first, first, report);
  const QStringList firstTopics = takeLingGanFirst(lotIndex + lingGan().firstLotNo, firstLines);
  LineReader secondLines = LineReader::forString(numbers.second, second, report);
  const QStringList secondTopics = takeLingGanSecond(secondLines);
  // Topics are only counted over strings that read through.
  if (report.problems.isEmpty()) checkTopics(firstTopics, secondTopics, secondLines);
  return report;
}
