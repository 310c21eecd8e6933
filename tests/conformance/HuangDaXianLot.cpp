// 黄大仙灵签: the number and ordinal, the line of 本文 with grade and story, a two-line verse,
// 仙机 and the five questions; then 附注.

#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

namespace {

// Entry 1 of kQianSystems; the string numbers and the first lot number below depend on this
// position.
const QianSystem& huangDaXian() { return kQianSystems[1]; }

// checkQuestions walks this list by index, so the order here is the order required in the text.
const QStringList kQuestions = {QStringLiteral("风水"), QStringLiteral("遗失"), QStringLiteral("自身"),
                                QStringLiteral("天时"), QStringLiteral("出行")};
const QString kFirstLotQuestion = QStringLiteral("交易");  // lot 1 asks it as well

// Lists the accepted spellings of the ordinal. Lot 100 has a single one; the other lots may use
// either that eitherNumeral() gives.
QStringList huangDaXianOrdinals(int n) {
  return n == 100 ? QStringList{QStringLiteral("一佰")} : eitherNumeral(n);
}

QString huangDaXianHeader(int n, const QString& ordinal) {
  return QStringLiteral("%1→第%2签").arg(n, 3, 10, QLatin1Char('0')).arg(ordinal);
}

// "001→第一签"; the ordinal found, or an empty text.
QString takeHuangDaXianHeader(int n, LineReader& lines) {
  // Tries each spelling against the whole line. The one that fits is returned so that takeOrigin
  // can demand the same spelling in the 本文 line.
  for (const QString& ordinal : huangDaXianOrdinals(n)) {
    if (lines.peek() == huangDaXianHeader(n, ordinal)) {
      lines.take();
      return ordinal;
    }
  }
  // The message names only the first spelling, so the list of ordinals must not be empty.
  lines.problem(QStringLiteral("expected the header “%1”, found %2")
                    .arg(huangDaXianHeader(n, huangDaXianOrdinals(n).front()), lines.found()));
  return {};
}

// "本文→第一枝→" + grade + "→占验古人→" + story title.
bool takeOrigin(const QString& ordinal, LineReader& lines) {
  const QString head = QStringLiteral("本文→第%1枝→").arg(ordinal);
  // After the head exactly three parts must remain: grade, 占验古人 and title. One more arrow, say
  // inside the title, makes four parts and the line is refused.
  const QStringList parts = lines.peek().mid(head.size()).split(QStringLiteral("→"));
  // The size is tested before parts[1] and parts[2] are read; && stops there when the list is too
  // short.
  const bool good = lines.peek().startsWith(head) && parts.size() == 3 && !parts[0].isEmpty() &&
                    parts[1] == QStringLiteral("占验古人") && !parts[2].isEmpty() && !hasOuterSpace(parts[2]);
  if (!good) {
    lines.problem(QStringLiteral("expected “%1” + grade + “→占验古人→” + story title, found %2")
                      .arg(head, lines.found()));
    return false;
  }
  lines.take();
  return true;
}

bool takeHuangDaXianVerse(int k, LineReader& lines) {
  // Splits at U+3000, the ideographic space. An ordinary space doesn't split the line, so it
  // leaves one part and fails, and a second U+3000 gives three parts.
  const QStringList halves = lines.peek().split(QChar(0x3000));
  if (halves.size() == 2 && isHanPhrase(halves[0], 7) && isHanPhrase(halves[1], 7)) {
    lines.takeAsVerse();
    return true;
  }
  lines.problem(QStringLiteral("expected verse line %1 of 2: two seven-character phrases separated by an "
                               "ideographic space, found %2")
                    .arg(k)
                    .arg(lines.found()));
  return false;
}

bool takeOracle(LineReader& lines) {
  if (!lines.takeExact(QStringLiteral("仙机"))) return false;
  // The oracle ends at an empty line, at the end of the text or at the first line starting with 问,
  // which stays untaken for checkQuestions.
  const auto isOracleLine = [&] {
    return !lines.atEnd() && !lines.peek().isEmpty() && !lines.peek().startsWith(QStringLiteral("问"));
  };
  // At least one line is required; the loop below would accept none.
  if (!isOracleLine()) {
    lines.problem(QStringLiteral("expected the lines of 仙机, found %1").arg(lines.found()));
    return false;
  }
  while (isOracleLine()) {
    if (!hasPhrases(lines.peek(), 2, 3)) {
      lines.problem(
          QStringLiteral("expected a line of two three-character phrases, found %1").arg(lines.found()));
      return false;
    }
    lines.take();
  }
  return true;
}

// "问风水→" and the other questions in order, each with its answer; lot 1 adds "问交易→".
void checkQuestions(int n, LineReader& lines) {
  // next is the index of the question due, and extraAsked tells whether 交易 is settled. It starts
  // out true for every lot but lot 1, so the others never accept that question.
  qsizetype next = 0;
  bool extraAsked = n != 1;
  // Runs until both are settled or the lines run out: six questions for lot 1, five for the
  // others.
  while (!lines.atEnd() && (next < kQuestions.size() || !extraAsked)) {
    const QString line = lines.peek();
    // In “问风水→吉” the arrow is at 3, so the topic is mid(1, 2) = 风水 and the answer starts at 4. An
    // arrow at 1 would mean an empty topic, hence arrow > 1.
    const qsizetype arrow = line.indexOf(QStringLiteral("→"));
    const QString topic =
        line.startsWith(QStringLiteral("问")) && arrow > 1 ? line.mid(1, arrow - 1) : QString();
    const QString answer = arrow > 0 ? line.mid(arrow + 1) : QString();
    // Lot 1 may ask 交易 at any place among the five. A second 交易 finds extraAsked set, matches no
    // listed question and is reported.
    if (!extraAsked && topic == kFirstLotQuestion) {
      extraAsked = true;
    } else if (next < kQuestions.size() && topic == kQuestions[next]) {
      ++next;
    } else {
      // Once the five are done, only 交易 can still be due, so it is the one named.
      const QString wanted = next < kQuestions.size() ? kQuestions[next] : kFirstLotQuestion;
      lines.problem(QStringLiteral("expected “问%1→” and its answer, found %2").arg(wanted, lines.found()));
      return;
    }
    if (answer.isEmpty() || hasOuterSpace(answer)) {
      lines.problem(QStringLiteral("“问%1→” has no answer").arg(topic));
      return;
    }
    lines.take();
  }
  // Reached when the lines have run out or everything was asked. The regular questions are
  // reported before the extra one, and the end is checked only when nothing is due.
  if (next < kQuestions.size()) {
    lines.problem(
        QStringLiteral("expected “问%1→” and its answer, found %2").arg(kQuestions[next], lines.found()));
  } else if (!extraAsked) {
    lines.problem(QStringLiteral("expected “问%1→” and its answer (lot 1 asks it too), found %2")
                      .arg(kFirstLotQuestion, lines.found()));
  } else {
    lines.expectEnd(false);
  }
}

void checkHuangDaXianFirst(int n, LineReader& lines) {
  const QString ordinal = takeHuangDaXianHeader(n, lines);
  // An empty ordinal is the failure sign of takeHuangDaXianHeader, which has already reported the
  // problem.
  if (ordinal.isEmpty() || !takeOrigin(ordinal, lines) || !lines.takeEmpty()) return;
  if (!takeHuangDaXianVerse(1, lines) || !takeHuangDaXianVerse(2, lines) || !lines.takeEmpty()) return;
  // No empty line is taken between the oracle and the questions: the first 问 line follows
  // directly.
  if (takeOracle(lines)) checkQuestions(n, lines);
}

void checkHuangDaXianSecond(LineReader& lines) {
  if (!lines.takeEmpty(QStringLiteral("the string starts with one CR LF; the joiner adds the other"))) return;
  if (lines.takeSection(QStringLiteral("附注→"))) lines.expectEnd(false);
}

}  // namespace

ShapeReport checkHuangDaXianLot(int lotIndex, const QString& first, const QString& second) {
  ShapeReport report;
  const LotStringNumbers numbers = stringNumbersOfLot(huangDaXian(), lotIndex);
  LineReader firstLines = LineReader::forString(numbers.first, first, report);
  checkHuangDaXianFirst(lotIndex + huangDaXian().firstLotNo, firstLines);
  LineReader secondLines = LineReader::forString(numbers.second, second, report);
  // The list of blank strings isn't consulted for this system, so each lot must have its 附注.
  checkHuangDaXianSecond(secondLines);
  return report;
}
