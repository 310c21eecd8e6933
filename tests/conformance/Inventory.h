#pragma once
// What the store holds: its named items with their sizes, its ranges of numbered strings, and the
// strings whose exact text is fixed. The lot ranges come from the catalogue.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct PictureFacts {
  int width;
  int minHeight;
  int maxHeight;
  int minBytes;
  int maxBytes;
  bool exif;  // carries an Exif APP1 segment
};

struct TextItemFacts {
  const char* name;
  int bytes;
  int lines;  // as the line splitting of the store counts them
  bool lastLineEmpty;
};

inline constexpr int kTuiBeiFirstString = 2601;  // text of image 1
inline constexpr int kTuiBeiImages = 60;

inline constexpr int kLongestString = 2120;
inline constexpr int kLongestLength = 546;  // characters; every other string is shorter
inline constexpr int kLongestBytes = 1029;  // in GBK

QList<QByteArray> pictureNames();  // upper case, as stored
std::optional<PictureFacts> pictureFactsOf(const QByteArray& name);
// The names of the pictures the catalogue shows for its systems, upper case.
QList<QByteArray> systemPictureNames();

const QList<TextItemFacts>& textItems();
std::optional<TextItemFacts> textItemFactsOf(const QByteArray& name);

// The exact text of a string that is blank but not empty, or nothing for any other number.
std::optional<QString> blankStringText(int number);
QList<int> blankStringNumbers();

// A part of the store that lands as a whole: the pictures, one text item, or one range of strings.
struct ContentPart {
  QString name;  // "pictures", a text item's name, a system's caption, or "推背图"
  QList<QByteArray> items;
  int firstString = 0;
  int lastString = -1;
};
QList<ContentPart> contentParts();

// What the store holds beyond the inventory: unknown item names, numbers outside every range.
QStringList unknownEntries(const QList<QByteArray>& names, const QList<int>& numbers);
// What a part lacks of its entries; consecutive missing numbers are named as one range.
QStringList missingEntries(const ContentPart& part, const QList<QByteArray>& names,
                           const QList<int>& numbers);
