#pragma once
// The grade a lot's own text states: 上上 … 下下 in 关帝灵签, 黄大仙灵签 and 诸葛灵感神卦, 上签, 中签
// or 下签 in 观音灵签. 妈祖灵签, 诸葛神签 and 金钱课 state none, nor does a lot king.

#include <QString>
#include <QStringList>

// The grade as the text writes it, two grades joined by "■" where it gives two ("中平■中吉"), or an
// empty text where it states none. reading is the lot's whole reading (composeReading).
QString lotGrade(int systemIndex, const QString& reading);

// Every grade a text may state, best first: the order in which the journal sorts and charts them.
const QStringList& gradesBestFirst();

// The place in gradesBestFirst() of a grade's first part; grades.size() for none or an unknown one.
int gradeRank(const QString& grade);
// The first part of a grade ("中平■中吉" gives "中平").
QString leadingGrade(const QString& grade);
