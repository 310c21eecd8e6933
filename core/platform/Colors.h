#pragma once
// Colours as the settings store them: 0x00BBGGRR with red in the low byte; negative values name
// system colours.

#include <QColor>

QColor ColorFromTColor(int value);
int TColorFromColor(const QColor& colour);
