#pragma once
// The folk prophecies the store carries: the 60 images of the 推背图, each a picture and a text,
// and the seven prophecy texts with the captions the menu shows them under.

#include <QString>

class ContentStore;

inline constexpr int kTuiBeiImageCount = 60;

// Image index 0..59 is image number index + 1.
int tuiBeiTextNumber(int imageIndex);       // its numbered string: 2601 …
QString tuiBeiPictureName(int imageIndex);  // its picture item: "t1" …
QString tuiBeiLabel(int imageIndex);        // its entry in the viewer's list: "第1像" …

enum class Prophecy { QianKun, Chang, ShaoBing, MeiHua, TouTian, MaQianKe, ZaZhan };
inline constexpr int kProphecyCount = 7;

struct ProphecyText {
  QString caption;  // the menu item
  QString item;     // the text item, lower case as looked up
};
const ProphecyText& prophecyTextOf(Prophecy prophecy);

// The text item's lines from the store, joined with LF for a text window.
QString prophecyLines(const ContentStore& store, const QString& item);
