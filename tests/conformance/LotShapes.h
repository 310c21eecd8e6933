#pragma once
// The shapes of the lot texts, one checker per system. Each takes the lot index and the lot's
// strings as text (the second is ignored where a lot has one string) and reports against the
// numbered strings the catalogue assigns to the lot; the lot numbers in the headers are those of
// the lots' labels. The verses each checker meets are handed back for the repeat check.

#include "ShapeReport.h"

#include <QString>

struct QianSystem;

ShapeReport CheckGuandiLot(int lotIndex, const QString& first, const QString& second);
ShapeReport CheckHuangDaXianLot(int lotIndex, const QString& first, const QString& second);
ShapeReport CheckGuanyinLot(int lotIndex, const QString& first, const QString& second);
ShapeReport CheckMazuLot(int lotIndex, const QString& first, const QString& second);
ShapeReport CheckZhugeLot(int lotIndex, const QString& text);
ShapeReport CheckJinQianLot(int lotIndex, const QString& text);
ShapeReport CheckLingGanLot(int lotIndex, const QString& first, const QString& second);

// The checker of the lot's system.
ShapeReport CheckLot(const QianSystem& system, int lotIndex, const QString& first, const QString& second);

// Whether a second string of 关帝灵签 tells a second story (three lots do).
bool GuandiHasSecondStory(const QString& second);
inline constexpr int kGuandiLotsWithTwoStories = 3;
