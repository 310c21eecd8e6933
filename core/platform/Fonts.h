#pragma once
// Fonts: the texts ask for 宋体, which Linux lacks, so it is mapped to an installed Song face.

#include <QFont>
#include <QString>

inline const QString kSongFace = QStringLiteral("宋体");
// The point sizes the font dialog takes, typed into its size box: a stored size outside them is
// brought to the nearest.
inline constexpr int kSmallestPointSize = 1;
inline constexpr int kLargestPointSize = 512;

#include "core/platform/Script.h"

// Maps 宋体 to the installed CJK Song (Ming) faces: Simplified ones first, or for a Traditional
// script the faces made for it.
void installChineseFonts(TextScript script = TextScript::Simplified);
// 宋体 of the given character height in pixels (a height of 12 is 9 points at 96 pixels per inch).
QFont songFont(int pixelHeight);
// The windows' own font: 宋体, 12 pixels.
QFont windowFont();
