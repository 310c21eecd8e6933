#pragma once
// The program's read-only content: named items (JPEG pictures, GBK texts) and numbered strings.
// Callers look an entry up when they need it; nothing is cached between look-ups.

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

#include <map>
#include <memory>

class JpegPicture;

class ContentStore final {
 public:
  // A store over the given entries; the built-in store is Content().
  ContentStore(std::map<QByteArray, QByteArray> items, std::map<int, QString> strings);

  // A read-only stream over exactly the item's bytes. Throws ResourceNotFound with the name as asked.
  std::unique_ptr<QIODevice> openItem(const QString& name) const;
  // Decodes the item as a JPEG into picture, replacing what it held.
  void loadItemPicture(const QString& name, JpegPicture& picture) const;
  // Replaces lines with the GBK lines of the text item (see SplitLines).
  void loadItemLines(const QString& name, QList<QByteArray>& lines) const;
  // The string as GBK bytes, or an empty text when the number holds nothing. Never fails.
  QByteArray loadNumberedString(int number) const;

  QList<QByteArray> itemNames() const;  // upper case, sorted
  QList<int> stringNumbers() const;     // ascending

 private:
  std::map<QByteArray, QByteArray> m_items;  // upper-case name -> bytes
  std::map<int, QString> m_strings;
};

// Splits GBK text into lines: CR LF, lone CR and lone LF each end a line; a NUL ends the text.
// A line end after the last line adds no empty line.
QList<QByteArray> splitLines(const QByteArray& text);

// The store the program reads: the built-in one unless a test has put another in its place.
const ContentStore& content();
// The store compiled into the program, whatever is in place.
const ContentStore& builtInContent();

// The store content() gives in place of the built-in one while it is set (tests put one there
// with a ScopedOverride).
const ContentStore*& contentStoreOverride();
