// 黄大仙灵签: the number and ordinal, the line of 本文 with grade and story, a two-line verse,
// 仙机 and the five questions; then 附注.

#include "LotShapes.h"
#include "Numerals.h"
#include "core/divination/QianSystems.h"

namespace {

const QianSystem& HuangDaXian() { return QianSystems[1]; }

const QStringList kQuestions = {QStringLiteral("风水"), QStringLiteral("遗失"), QStringLiteral("自身"),
                                QStringLiteral("天时"), QStringLiteral("出行")};
const QString kFirstLotQuestion = QStringLiteral("交易");  // lot 1 asks it as well

QStringList HuangDaXianOrdinals(int n) {
  return n == 100 ? QStringList{QStringLiteral("一佰")} : EitherNumeral(n);
}

QString HuangDaXianHeader(int n, const QString& ordinal) {
  return QStringLiteral("%1→第%2签").arg(n, 3, 10, QLatin1Char('0')).arg(ordinal);
}

// "001→第一签"; the ordinal found, or an empty text.
QString TakeHuangDaXianHeader(int n, LineReader& lines) {
  for (const QString& ordinal : HuangDaXianOrdinals(n)) {
    if (lines.Peek() == HuangDaXianHeader(n, ordinal)) {
      lines.Take();
      return ordinal;
    }
  }
  lines.Problem(QStringLiteral("expected the header “%1”, found %2")
                    .arg(HuangDaXianHeader(n, HuangDaXianOrdinals(n).front()), lines.Found()));
  return {};
}

// "本文→第一枝→" + grade + "→占验古人→" + story title.
bool TakeOrigin(const QString& ordinal, LineReader& lines) {
  const QString head = QStringLiteral("本文→第%1枝→").arg(ordinal);
  const QStringList parts = lines.Peek().mid(head.size()).split(QStringLiteral("→"));
  const bool good = lines.Peek().startsWith(head) && parts.size() == 3 && !parts[0].isEmpty() &&
                    parts[1] == QStringLiteral("占验古人") && !parts[2].isEmpty() && !HasOuterSpace(parts[2]);
  if (!good) {
    lines.Problem(QStringLiteral("expected “%1” + grade + “→占验古人→” + story title, found %2")
                      .arg(head, lines.Found()));
    return false;
  }
  lines.Take();
  return true;
}

bool TakeHuangDaXianVerse(int k, LineReader& lines) {
  const QStringList halves = lines.Peek().split(QChar(0x3000));
  if (halves.size() == 2 && IsHanPhrase(halves[0], 7) && IsHanPhrase(halves[1], 7)) {
    lines.TakeAsVerse();
    return true;
  }
  lines.Problem(QStringLiteral("expected verse line %1 of 2: two seven-character phrases separated by an "
                               "ideographic space, found %2")
                    .arg(k)
                    .arg(lines.Found()));
  return false;
}

bool TakeOracle(LineReader& lines) {
  if (!lines.TakeExact(QStringLiteral("仙机"))) return false;
  const auto isOracleLine = [&] {
    return !lines.AtEnd() && !lines.Peek().isEmpty() && !lines.Peek().startsWith(QStringLiteral("问"));
  };
  if (!isOracleLine()) {
    lines.Problem(QStringLiteral("expected the lines of 仙机, found %1").arg(lines.Found()));
    return false;
  }
  while (isOracleLine()) {
    if (!HasPhrases(lines.Peek(), 2, 3)) {
      lines.Problem(
          QStringLiteral("expected a line of two three-character phrases, found %1").arg(lines.Found()));
      return false;
    }
    lines.Take();
  }
  return true;
}

// "问风水→" and the other questions in order, each with its answer; lot 1 adds "问交易→".
void CheckQuestions(int n, LineReader& lines) {
  qsizetype next = 0;
  bool extraAsked = n != 1;
  while (!lines.AtEnd() && (next < kQuestions.size() || !extraAsked)) {
    const QString line = lines.Peek();
    const qsizetype arrow = line.indexOf(QStringLiteral("→"));
    const QString topic =
        line.startsWith(QStringLiteral("问")) && arrow > 1 ? line.mid(1, arrow - 1) : QString();
    const QString answer = arrow > 0 ? line.mid(arrow + 1) : QString();
    if (!extraAsked && topic == kFirstLotQuestion) {
      extraAsked = true;
    } else if (next < kQuestions.size() && topic == kQuestions[next]) {
      ++next;
    } else {
      const QString wanted = next < kQuestions.size() ? kQuestions[next] : kFirstLotQuestion;
      lines.Problem(QStringLiteral("expected “问%1→” and its answer, found %2").arg(wanted, lines.Found()));
      return;
    }
    if (answer.isEmpty() || HasOuterSpace(answer)) {
      lines.Problem(QStringLiteral("“问%1→” has no answer").arg(topic));
      return;
    }
    lines.Take();
  }
  if (next < kQuestions.size()) {
    lines.Problem(
        QStringLiteral("expected “问%1→” and its answer, found %2").arg(kQuestions[next], lines.Found()));
  } else if (!extraAsked) {
    lines.Problem(QStringLiteral("expected “问%1→” and its answer (lot 1 asks it too), found %2")
                      .arg(kFirstLotQuestion, lines.Found()));
  } else {
    lines.ExpectEnd(false);
  }
}

void CheckHuangDaXianFirst(int n, LineReader& lines) {
  const QString ordinal = TakeHuangDaXianHeader(n, lines);
  if (ordinal.isEmpty() || !TakeOrigin(ordinal, lines) || !lines.TakeEmpty()) return;
  if (!TakeHuangDaXianVerse(1, lines) || !TakeHuangDaXianVerse(2, lines) || !lines.TakeEmpty()) return;
  if (TakeOracle(lines)) CheckQuestions(n, lines);
}

void CheckHuangDaXianSecond(LineReader& lines) {
  if (!lines.TakeEmpty(QStringLiteral("the string starts with one CR LF; the joiner adds the other"))) return;
  if (lines.TakeSection(QStringLiteral("附注→"))) lines.ExpectEnd(false);
}

}  // namespace

ShapeReport CheckHuangDaXianLot(int lotIndex, const QString& first, const QString& second) {
  ShapeReport report;
  const LotStringNumbers numbers = StringNumbersOfLot(HuangDaXian(), lotIndex);
  LineReader firstLines = LineReader::ForString(numbers.first, first, report);
  CheckHuangDaXianFirst(lotIndex + HuangDaXian().FirstLotNo, firstLines);
  LineReader secondLines = LineReader::ForString(numbers.second, second, report);
  CheckHuangDaXianSecond(secondLines);
  return report;
}
