#pragma once
// What a check of the content finds: the problems, each naming the place to fix, and the verse
// lines met on the way (so that repeats across the whole store can be found).

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct VerseLine {
  QString text;
  QString place;  // "string 2043, line 4"
};

struct ShapeReport {
  QStringList problems;
  QList<VerseLine> verses;

  void add(const ShapeReport& other);
};

// A text quoted for a message, cut short when long; "an empty line" for an empty one.
QString quote(const QString& text);
// A text with its line breaks written as \r and \n, in quotes.
QString escaped(const QString& text);
// The problems as one message of at most cap lines.
QString problemList(const QStringList& problems, int cap = 40);

// Reads the lines of one text in order. Problems name the text and the line
// ("string 2043: line 3: expected …, found …"). A line break at the very end of the text ends the
// last line and adds no empty line.
class LineReader final {
 public:
  LineReader(QString where, QStringList lines, bool endsWithLineBreak, ShapeReport& report);
  // The lines of a numbered string, split at CR LF.
  static LineReader forString(int number, const QString& text, ShapeReport& report);

  bool atEnd() const { return m_next >= m_lines.size(); }
  int lineNo() const { return static_cast<int>(m_next) + 1; }  // of the next line
  const QString& peek() const;                                 // the next line; empty at the end
  QString take();
  void takeAsVerse();     // the next line, recorded as a verse line
  QString found() const;  // the next line as a message shows it

  void problem(const QString& what) const;  // at the next line
  void problemAtLine(int lineNo, const QString& what) const;
  void textProblem(const QString& what) const;  // about the text as a whole
  void verse(int lineNo, const QString& text) const;

  // Each takes what it names, or reports "expected …, found …" and returns false.
  bool takeEmpty(const QString& hint = {});
  bool takeExact(const QString& line);
  using LineTest = std::function<bool(const QString&)>;
  // The non-empty lines that follow, at least one, up to a line that endsBefore accepts.
  bool takeBlock(const QString& what, const LineTest& endsBefore = {});
  // A line that starts with marker, its text on the same line or on the lines after it, up to an
  // empty line or a line that endsBefore accepts. False when the marker is missing or has no text.
  bool takeSection(const QString& marker, const LineTest& endsBefore = {});
  // The same, and each line of its text is a verse line.
  bool takeVerseSection(const QString& marker, const LineTest& endsBefore = {});
  // A verse line: the indent (two ideographic spaces where the shape has one), then text with no
  // space at either end.
  bool takeVerse(const QString& what, const QString& indent = {});
  // The text ends here, with or without a line break after its last line.
  void expectEnd(bool withLineBreak);

 private:
  bool takeSectionLines(const QString& marker, const LineTest& endsBefore, bool isVerse);

  QString m_where;
  QStringList m_lines;
  bool m_endsWithLineBreak;
  qsizetype m_next = 0;
  ShapeReport& m_report;
};

// Whether text starts with a space (ASCII or ideographic) or ends with one.
bool hasOuterSpace(const QString& text);
