#pragma once
// The shapes of the lot texts, one checker per system. Each takes the lot index and the lot's
// strings as text (the second is ignored where a lot has one string) and reports against the
// numbered strings the catalogue assigns to the lot; the lot numbers in the headers are those of
// the lots' labels. The verses each checker meets are handed back for the repeat check.

#include "ShapeReport.h"

#include <QString>

struct QianSystem;

ShapeReport checkGuandiLot(int lotIndex, const QString& first, const QString& second);
ShapeReport checkHuangDaXianLot(int lotIndex, const QString& first, const QString& second);
ShapeReport checkGuanyinLot(int lotIndex, const QString& first, const QString& second);
ShapeReport checkMazuLot(int lotIndex, const QString& first, const QString& second);
ShapeReport checkZhugeLot(int lotIndex, const QString& text);
ShapeReport checkJinQianLot(int lotIndex, const QString& text);
ShapeReport checkLingGanLot(int lotIndex, const QString& first, const QString& second);

// The checker of the lot's system.
ShapeReport checkLot(const QianSystem& system, int lotIndex, const QString& first, const QString& second);

// Whether a second string of 关帝灵签 tells a second story (three lots do).
bool guandiHasSecondStory(const QString& second);
inline constexpr int kGuandiLotsWithTwoStories = 3;
