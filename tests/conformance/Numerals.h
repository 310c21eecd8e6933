#pragma once
// The numerals, cycles, elements and grades that the headers of the content are built from.

#include <QChar>
#include <QString>
#include <QStringList>

// The common Chinese numeral of 1..99: "一", "十", "十一", "二十", "二十一".
QString chineseNumeral(int n);
// The lot books' short numeral of 11..99: "十一", "二十", "二一", "九九"; 1..10 as the common one.
QString shortChineseNumeral(int n);
// The common and the short numeral of n, the common one first (one entry where they agree).
QStringList eitherNumeral(int n);
// Three digits with "○" for zero: 1 "○○一", 384 "三八四".
QString threeDigitNumeral(int n);

inline const QString kHeavenlyStems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
inline const QString kEarthlyBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");

// The n-th (1..60) stem-branch pair of the sexagenary cycle: 1 "甲子", 60 "癸亥".
QString cyclePair(int n);
// The element of the n-th pair by its 纳音 (甲子 and 乙丑 金, 丙寅 and 丁卯 火, …): 金木水火土.
QChar cycleElement(int n);
// The season and direction that go with an element other than 土: 金 "秋", "西方".
QString seasonOf(QChar element);
QString directionOf(QChar element);

// A grade: two characters such as "上上", "中平", "下下", "中吉", "大吉".
bool isGrade(const QString& text);
// One grade, or two joined by "■".
bool isGradeLine(const QString& text);

// Whether text is exactly length Chinese characters and nothing else.
bool isHanPhrase(const QString& text, int length);
// The phrases of a verse: the runs between punctuation marks and spaces.
QStringList phrases(const QString& verse);
// Whether every phrase is length Chinese characters and there are count of them.
bool hasPhrases(const QString& verse, int count, int length);
