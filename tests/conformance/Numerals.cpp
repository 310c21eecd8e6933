/*
 * Builds the numerals, stem-branch pairs and elements that lot headers are compared with, and
 * tests grades and verse phrases. The lookups go by character position in fixed strings, so the
 * order of the characters there carries the meaning. Cycle numbers count from 1, hence the n - 1.
 */
#include "Numerals.h"

namespace {

const QString kDigits = QStringLiteral("一二三四五六七八九");

QString digitName(int d) { return kDigits.mid(d - 1, 1); }

}  // namespace

// A single ten gets no digit before it and zero units add nothing: 10 gives 十, 15 十五, 20 二十, 21
// 二十一.
QString chineseNumeral(int n) {
  const int tens = n / 10;
  const int units = n % 10;
  QString numeral;
  if (tens > 1) numeral += digitName(tens);
  if (tens > 0) numeral += QStringLiteral("十");
  if (units > 0) numeral += digitName(units);
  return numeral;
}

QString shortChineseNumeral(int n) {
  const int tens = n / 10;
  const int units = n % 10;
  // Without this case 20 would lose its 十 and read as 二.
  if (tens < 2 || units == 0) return chineseNumeral(n);
  return digitName(tens) + digitName(units);
}

QStringList eitherNumeral(int n) {
  QStringList forms = {chineseNumeral(n)};
  if (shortChineseNumeral(n) != forms.front()) forms.append(shortChineseNumeral(n));
  return forms;
}

QString threeDigitNumeral(int n) {
  const QString digits = QStringLiteral("○一二三四五六七八九");
  return digits.mid(n / 100 % 10, 1) + digits.mid(n / 10 % 10, 1) + digits.mid(n % 10, 1);
}

// Both cycles advance together and wrap separately: 13 gives stem index 2 and branch index 0, 丙子.
QString cyclePair(int n) {
  return kHeavenlyStems.mid((n - 1) % 10, 1) + kEarthlyBranches.mid((n - 1) % 12, 1);
}

QChar cycleElement(int n) {
  // One element for each two pairs; the second thirty pairs repeat the first thirty.
  static const QString kNayin = QStringLiteral("金火木土金火水土金木水土火木水");
  // Pairs 1 and 2 share index 0; pair 31 gives 15 % 15 = 0, 金 again.
  return kNayin[((n - 1) / 2) % 15];
}

QString seasonOf(QChar element) {
  static const QString kElements = QStringLiteral("木火金水");
  static const QStringList kSeasons = {QStringLiteral("春"), QStringLiteral("夏"), QStringLiteral("秋"),
                                       QStringLiteral("冬")};
  const qsizetype at = kElements.indexOf(element);
  // 土 is not in the list and gives an empty text.
  return at < 0 ? QString() : kSeasons[at];
}

QString directionOf(QChar element) {
  static const QString kElements = QStringLiteral("木火金水");
  static const QStringList kDirections = {QStringLiteral("东方"), QStringLiteral("南方"),
                                          QStringLiteral("西方"), QStringLiteral("北方")};
  const qsizetype at = kElements.indexOf(element);
  return at < 0 ? QString() : kDirections[at];
}

bool isGrade(const QString& text) {
  // The size test must come first, since it guards text[0] and text[1].
  return text.size() == 2 && QStringLiteral("上中下大").contains(text[0]) &&
         QStringLiteral("上中下平吉凶").contains(text[1]);
}

bool isGradeLine(const QString& text) {
  const QStringList grades = text.split(QStringLiteral("■"));
  if (grades.size() > 2) return false;
  for (const QString& grade : grades) {
    if (!isGrade(grade)) return false;
  }
  return true;
}

bool isHanPhrase(const QString& text, int length) {
  if (text.size() != length) return false;
  for (QChar ch : text) {
    if (ch.script() != QChar::Script_Han) return false;
  }
  return true;
}

QStringList phrases(const QString& verse) {
  QStringList phrases;
  QString current;
  for (QChar ch : verse) {
    // Adjacent marks or spaces leave current empty, so they yield no empty phrase.
    if (ch.isPunct() || ch.isSpace()) {
      if (!current.isEmpty()) phrases.append(current);
      current.clear();
    } else {
      current += ch;
    }
  }
  // Keeps the last phrase of a verse that ends without punctuation.
  if (!current.isEmpty()) phrases.append(current);
  return phrases;
}

bool hasPhrases(const QString& verse, int count, int length) {
  const QStringList found = phrases(verse);
  if (found.size() != count) return false;
  for (const QString& phrase : found) {
    if (!isHanPhrase(phrase, length)) return false;
  }
  return true;
}
