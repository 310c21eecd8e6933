#pragma once
// Finding words in every text the program carries: the lots of the seven systems, the texts of the
// 60 images of the 推背图 and the seven prophecy texts. A line is found when it holds every word
// typed (words are parted by spaces); the Simplified and Traditional forms of a character find
// each other, so 后 finds 後 and 籤 finds 签.

#include <QList>
#include <QString>

#include <utility>

class ContentStore;

// Where a text lies: a lot (system, lot index), a 推背图 image (its index) or a prophecy text (its
// Prophecy as a number).
struct TextPlace {
  enum class Kind { Lot, TuiBei, Prophecy };
  Kind kind = Kind::Lot;
  int system = 0;  // for a lot
  int index = 0;
  bool operator==(const TextPlace&) const = default;
};

// Its name as a list of results shows it: "关帝灵签 第1签", "推背图 第1像", "乾坤万年歌".
QString textPlaceName(const TextPlace& place);

struct TextHit {
  TextPlace place;
  int line = 0;  // 0-based, as the pane, the 推背图 viewer or the prophecy window shows the text
  QString text;  // the line as stored, in Simplified
};

class TextSearch final {
 public:
  // Reads and folds every text of the store once.
  explicit TextSearch(const ContentStore& store);

  // The lines that hold every word, in the order of the texts: the lots by system and number, the
  // 推背图 by image, then the prophecy texts; at most limit of them. total, when given, is set to
  // how many there are in all. Nothing for no words.
  QList<TextHit> find(const QString& words, int limit, int* total = nullptr) const;

 private:
  struct Line {
    TextHit hit;
    QString folded;
  };
  void addText(const TextPlace& place, const QStringList& lines);

  QList<Line> m_lines;
};

// The first place in a line as shown (in whichever script) where one of the words stands: its
// start and length, or -1 and 0.
std::pair<qsizetype, qsizetype> firstMatch(const QString& shownLine, const QString& words);
