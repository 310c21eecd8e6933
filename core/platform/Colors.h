#pragma once
// Colours as the settings store them: 0x00BBGGRR with red in the low byte; negative values name
// system colours.

#include <QColor>

QColor colorFromTColor(int value);
int tColorFromColor(const QColor& colour);
