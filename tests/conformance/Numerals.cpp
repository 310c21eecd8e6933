#include "Numerals.h"

namespace {

const QString kDigits = QStringLiteral("一二三四五六七八九");

QString DigitName(int d) { return kDigits.mid(d - 1, 1); }

}  // namespace

QString ChineseNumeral(int n) {
  const int tens = n / 10;
  const int units = n % 10;
  QString numeral;
  if (tens > 1) numeral += DigitName(tens);
  if (tens > 0) numeral += QStringLiteral("十");
  if (units > 0) numeral += DigitName(units);
  return numeral;
}

QString ShortChineseNumeral(int n) {
  const int tens = n / 10;
  const int units = n % 10;
  if (tens < 2 || units == 0) return ChineseNumeral(n);
  return DigitName(tens) + DigitName(units);
}

QStringList EitherNumeral(int n) {
  QStringList forms = {ChineseNumeral(n)};
  if (ShortChineseNumeral(n) != forms.front()) forms.append(ShortChineseNumeral(n));
  return forms;
}

QString ThreeDigitNumeral(int n) {
  const QString digits = QStringLiteral("○一二三四五六七八九");
  return digits.mid(n / 100 % 10, 1) + digits.mid(n / 10 % 10, 1) + digits.mid(n % 10, 1);
}

QString CyclePair(int n) {
  return kHeavenlyStems.mid((n - 1) % 10, 1) + kEarthlyBranches.mid((n - 1) % 12, 1);
}

QChar CycleElement(int n) {
  // One element for each two pairs; the second thirty pairs repeat the first thirty.
  static const QString kNayin = QStringLiteral("金火木土金火水土金木水土火木水");
  return kNayin[((n - 1) / 2) % 15];
}

QString SeasonOf(QChar element) {
  static const QString kElements = QStringLiteral("木火金水");
  static const QStringList kSeasons = {QStringLiteral("春"), QStringLiteral("夏"), QStringLiteral("秋"),
                                       QStringLiteral("冬")};
  const qsizetype at = kElements.indexOf(element);
  return at < 0 ? QString() : kSeasons[at];
}

QString DirectionOf(QChar element) {
  static const QString kElements = QStringLiteral("木火金水");
  static const QStringList kDirections = {QStringLiteral("东方"), QStringLiteral("南方"),
                                          QStringLiteral("西方"), QStringLiteral("北方")};
  const qsizetype at = kElements.indexOf(element);
  return at < 0 ? QString() : kDirections[at];
}

bool IsGrade(const QString& text) {
  return text.size() == 2 && QStringLiteral("上中下大").contains(text[0]) &&
         QStringLiteral("上中下平吉凶").contains(text[1]);
}

bool IsGradeLine(const QString& text) {
  const QStringList grades = text.split(QStringLiteral("■"));
  if (grades.size() > 2) return false;
  for (const QString& grade : grades) {
    if (!IsGrade(grade)) return false;
  }
  return true;
}

bool IsHanPhrase(const QString& text, int length) {
  if (text.size() != length) return false;
  for (QChar ch : text) {
    if (ch.script() != QChar::Script_Han) return false;
  }
  return true;
}

QStringList Phrases(const QString& verse) {
  QStringList phrases;
  QString current;
  for (QChar ch : verse) {
    if (ch.isPunct() || ch.isSpace()) {
      if (!current.isEmpty()) phrases.append(current);
      current.clear();
    } else {
      current += ch;
    }
  }
  if (!current.isEmpty()) phrases.append(current);
  return phrases;
}

bool HasPhrases(const QString& verse, int count, int length) {
  const QStringList phrases = Phrases(verse);
  if (phrases.size() != count) return false;
  for (const QString& phrase : phrases) {
    if (!IsHanPhrase(phrase, length)) return false;
  }
  return true;
}
