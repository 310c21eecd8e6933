#pragma once
// Every key of the settings file dat/DizOz.ini, declared once: its section, its name, its type and
// the value a missing or unreadable key gives, and when the program reads and writes it.
//
//   key               read                      written
//   window/left       at show                   at close, in the normal window state only
//   window/top        at show                   at close, in the normal window state only
//   window/width      at show (client width)    at close, in the normal window state only
//   window/height     at show (client height)   at close, in the normal window state only
//   window/state      at show                   at close: 0 normal, 1 minimised, 2 maximised
//   text/name         at show                   at close: the pane's font name
//   text/size         at show (within the font  at close: the pane's font size in points
//                     dialog's sizes)
//   text/bkcolor      at show                   at close: the pane's background, 0x00BBGGRR
//   qian/sel          at show                   at close: the selected tab
//   window/skined     at show                   when a skin is chosen
//   window/skinname   at show                   when a skin file is chosen
//   text/script       at show                   when a script is chosen (选项)
//   qian/sound        at show                   when 选项 › 声音 is switched
//   journal/record    at show                   when recording is turned on or off (查阅)
//   journal/left …    when the journal window opens, its frame position and client size:
//   journal/height      written when it closes, in the normal window state only
//   search/left …     the same for the search window (全文搜索)
//   lookup/left, top  the same for the 查签 dialog, which has a fixed size

#include "core/platform/Fonts.h"
#include "core/platform/IniFile.h"
#include "core/shell/Placement.h"

#include <QString>

template <typename Value>
struct Setting {
  const char* section;
  const char* key;
  Value fallback;
};

namespace settings {
inline const Setting<int> kLeft{"window", "left", 10};
inline const Setting<int> kTop{"window", "top", 10};
inline const Setting<int> kWidth{"window", "width", 600};
inline const Setting<int> kHeight{"window", "height", 600};
inline const Setting<int> kState{"window", "state", 0};
inline const Setting<QString> kFontName{"text", "name", kSongFace};
inline const Setting<int> kFontSize{"text", "size", 12};
inline const Setting<int> kBackground{"text", "bkcolor", 0xFFFFFF};
inline const Setting<int> kSelectedTab{"qian", "sel", 0};
inline const Setting<bool> kSkinned{"window", "skined", false};
inline const Setting<QString> kSkinName{"window", "skinname", QStringLiteral("Mx1")};
// Beyond the others: the script the program shows (0 Simplified, 1 Hong Kong, 2 Taiwan), read at
// show and written when chosen.
inline const Setting<int> kScript{"text", "script", 0};
// Beyond the others: whether the ritual sounds (选项 › 声音); a file from before it has sound.
inline const Setting<bool> kSound{"qian", "sound", true};
// Beyond the others: whether readings go into the journal (求签记录), and where the journal
// window, the search window and the 查签 dialog were last (never placed: kNotPlaced).
inline const Setting<bool> kRecordReadings{"journal", "record", true};
inline const Setting<int> kJournalLeft{"journal", "left", kNotPlaced};
inline const Setting<int> kJournalTop{"journal", "top", kNotPlaced};
inline const Setting<int> kJournalWidth{"journal", "width", 800};
inline const Setting<int> kJournalHeight{"journal", "height", 460};
inline const Setting<int> kSearchLeft{"search", "left", kNotPlaced};
inline const Setting<int> kSearchTop{"search", "top", kNotPlaced};
inline const Setting<int> kSearchWidth{"search", "width", 560};
inline const Setting<int> kSearchHeight{"search", "height", 440};
inline const Setting<int> kLookupLeft{"lookup", "left", kNotPlaced};
inline const Setting<int> kLookupTop{"lookup", "top", kNotPlaced};
}  // namespace settings

int readSetting(const IniFile& file, const Setting<int>& setting);
QString readSetting(const IniFile& file, const Setting<QString>& setting);
bool readSetting(const IniFile& file, const Setting<bool>& setting);

// Values gathered for one write: the file is read once, every key is put in its place in the
// order given, and the whole is replaced once.
class SettingsWrite final {
 public:
  void put(const Setting<int>& setting, int value);
  void put(const Setting<QString>& setting, const QString& value);
  void put(const Setting<bool>& setting, bool value);
  // Throws SettingsWriteError when the file system refuses the write.
  void commit(IniFile& file) const;

 private:
  QList<IniFile::Value> m_values;
};
