#pragma once
// The texts of the 推背图: number and cyclic year, 谶曰 and 颂曰 with two verse lines each, and the
// commentary of 金圣叹 (which one text lacks).

#include "ShapeReport.h"

#include <QString>

ShapeReport checkTuiBeiText(int image, const QString& text);
bool tuiBeiHasCommentary(const QString& text);
inline constexpr int kTuiBeiTextsWithoutCommentary = 1;
