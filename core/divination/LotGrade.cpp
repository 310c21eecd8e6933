/*
 * Finds the grade in a lot's reading and ranks grades for sorting. lotGrade splits the reading
 * into lines and picks the search that fits the system's text layout; systems without one give an
 * empty text. The list in gradesBestFirst both decides which words count as grades and, by its
 * order, sets the ranks.
 */
#include "core/divination/LotGrade.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QChar kJoin = u'■';

bool isGrade(const QString& word) { return gradesBestFirst().contains(word); }

// 关帝灵签: a line of its own after the title, one grade or two joined by "■".
QString guandiGrade(const QStringList& lines) {
  for (const QString& line : lines) {
    const QStringList parts = line.trimmed().split(kJoin);
    // Every part has to be a grade, so a line of verse that merely contains 上上 is passed over.
    if (!line.trimmed().isEmpty() && std::all_of(parts.begin(), parts.end(), isGrade)) return line.trimmed();
  }
  return {};
}

// 黄大仙灵签: "本文→第一枝→上上→占验古人→…".
QString huangDaXianGrade(const QStringList& lines) {
  for (const QString& line : lines) {
    const QStringList fields = line.split(u'→');
    if (fields.size() > 2 && fields[0] == QStringLiteral("本文") && isGrade(fields[2])) return fields[2];
  }
  return {};
}

// 观音灵签: "第一签、上签子宫：…".
QString guanyinGrade(const QStringList& lines) {
  static const QRegularExpression header(QStringLiteral("^[^、]+签、([上中下]签)"));
  // The class [^、] keeps the match within the text before the first "、".
  const QRegularExpressionMatch match = header.match(lines.value(0));
  return match.hasMatch() ? match.captured(1) : QString();
}

// 诸葛灵感神卦: "第一卦：日升卦上上".
QString lingGanGrade(const QStringList& lines) {
  static const QRegularExpression header(QStringLiteral("^第[^：]+卦：.+卦(..)\\s*$"));
  const QRegularExpressionMatch match = header.match(lines.value(0));
  // The pattern takes any two characters after the last 卦, so the list decides whether they are a
  // grade.
  return match.hasMatch() && isGrade(match.captured(1)) ? match.captured(1) : QString();
}

}  // namespace

const QStringList& gradesBestFirst() {
  static const QStringList grades = {
      QStringLiteral("上上"), QStringLiteral("上吉"), QStringLiteral("上签"),
      QStringLiteral("中吉"), QStringLiteral("中平"), QStringLiteral("中签"),
      QStringLiteral("中下"), QStringLiteral("下签"), QStringLiteral("下下"),
  };
  return grades;
}

QString lotGrade(int systemIndex, const QString& reading) {
  // CR LF stands first so that the pair counts as one break, not two.
  const QStringList lines = reading.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  switch (systemIndex) {
    case 0: return guandiGrade(lines);
    case 1: return huangDaXianGrade(lines);
    case 2: return guanyinGrade(lines);
    case 6: return lingGanGrade(lines);
    default: return {};
  }
}

QString leadingGrade(const QString& grade) { return grade.section(kJoin, 0, 0); }

int gradeRank(const QString& grade) {
  // "中平■中吉" ranks as 中平, which is 4; an empty grade gets 9, behind 下下 at 8.
  const qsizetype rank = gradesBestFirst().indexOf(leadingGrade(grade));
  return static_cast<int>(rank < 0 ? gradesBestFirst().size() : rank);
}
