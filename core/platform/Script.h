#pragma once
// The script the program shows its words in. Everything is stored in Simplified Chinese; for the
// readers in Hong Kong and Taiwan it is converted as it is shown, by OpenCC's phrase-level
// dictionaries with our own tables before them (core/platform/script/: phrases and characters
// its modern dictionaries get wrong in classical text, and each place's words for the cups).

#include <QList>
#include <QString>

enum class TextScript { Simplified = 0, HongKong = 1, Taiwan = 2 };

// What is converted. The program's own words in its windows take each place's words (the cups),
// and in Taiwan its vocabulary (軟體 for 软件); the texts of the store (readings, 推背图, the
// prophecy texts) take characters and phrases only, since modern vocabulary has no business in a
// verse.
enum class ScriptUse { Words, Text };

// The stored setting 0, 1 or 2; anything else is Simplified.
TextScript textScriptFromSetting(int value);

// The text in the script; Simplified gives it back as it is. Where OpenCC or its data is
// missing, the text stays Simplified.
QString toScript(const QString& text, TextScript script, ScriptUse use = ScriptUse::Words);

// The script the program shows now, and the change of it (the windows restyle themselves).
TextScript currentScript();
void setCurrentScript(TextScript script);
// Shorthand for toScript(text, currentScript()): the windows' own words.
QString inCurrentScript(const QString& text);
// Shorthand for toScript(text, currentScript(), ScriptUse::Text): a text of the store.
QString textInCurrentScript(const QString& text);

// For the checker that lists the conversion's choices for a reader: the text cut the way the
// conversion cuts it, each piece with what it became and the table that chose it.
enum class ScriptTable { OurPlaceWords, OurPhrases, OpenCCPhrases, OurCharacters, OpenCCCharacters, None };
struct ScriptPiece {
  QString simplified;
  QString shown;
  ScriptTable table = ScriptTable::None;
};
QList<ScriptPiece> scriptPieces(const QString& text, TextScript script, ScriptUse use);
// The characters OpenCC has more than one Traditional form for, and those our tables decide.
QString oneToManyCharacters();
// What is wrong with our tables' lines (an entry without its reason, a key given twice, a line
// that is not an entry), each as "file:line: what"; empty when all is well.
QStringList scriptTableFaults();

// The text with every character in one form whatever the script it was written in: Traditional
// and the Hong Kong and Taiwan variants become Simplified (後 and 后 both give 后, 籤 gives 签),
// character by character, so a position in the result is the same position in the text. For
// finding words, never for showing them.
QString scriptFolded(const QString& text);
