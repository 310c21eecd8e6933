/*
 * Turns integers into Chinese numerals, card titles and names of the sixty-year cycle; numbers
 * outside the accepted range throw std::out_of_range.
 */
#include "Numerals.h"

#include <stdexcept>

namespace {

const QString kDigits = QStringLiteral("〇一二三四五六七八九");
const QString kStems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
const QString kBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
const QChar kTen = QChar(0x5341); // 十

} // namespace

QString chineseNumber(int n)
{
    if (n < 1 || n > 99)
        throw std::out_of_range("chineseNumber takes 1 to 99");
    const int tens = n / 10;
    const int units = n % 10;
    QString text;
    // A single ten takes no digit in front: 15 gives 十五, while 21 gives 二十一.
    if (tens > 1)
        text += kDigits.at(tens);
    if (tens > 0)
        text += kTen;
    if (units > 0)
        text += kDigits.at(units);
    return text;
}

QString tuiBeiTitle(int n)
{
    return QStringLiteral("第") + chineseNumber(n) + QStringLiteral("象");
}

QString sexagenaryYear(int n)
{
    if (n < 1)
        throw std::out_of_range("sexagenaryYear counts from 1");
    // Both cycles step together, so 61 comes back to 甲子.
    return QString(kStems.at((n - 1) % 10)) + kBranches.at((n - 1) % 12);
}
