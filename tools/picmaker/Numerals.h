#pragma once

#include <QString>

// Chinese counting words used on the Tui Bei cards.
QString chineseNumber(int n); // 1 … 99: 一, 十一, 二十, 二十一 …
QString tuiBeiTitle(int n); // 第一象 … 第六十象
QString sexagenaryYear(int n); // 1 → 甲子, 2 → 乙丑 … 60 → 癸亥
