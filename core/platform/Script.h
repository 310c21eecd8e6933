#pragma once
// The script the program shows its words in. Everything is stored in Simplified Chinese; for the
// readers in Hong Kong and Taiwan it is converted as it is shown, by OpenCC's phrase-level
// configurations (Taiwan with Taiwan phrasing), never by a character table of our own.

#include <QString>

enum class TextScript { Simplified = 0, HongKong = 1, Taiwan = 2 };

// The stored setting 0, 1 or 2; anything else is Simplified.
TextScript textScriptFromSetting(int value);

// The text in the script; Simplified gives it back as it is. Where OpenCC or its data is
// missing, the text stays Simplified.
QString toScript(const QString& text, TextScript script);

// The script the program shows now, and the change of it (the windows restyle themselves).
TextScript currentScript();
void setCurrentScript(TextScript script);
// Shorthand for toScript(text, currentScript()).
QString inCurrentScript(const QString& text);
