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

  void Add(const ShapeReport& other);
};

// A text quoted for a message, cut short when long; "an empty line" for an empty one.
QString Quote(const QString& text);
// A text with its line breaks written as \r and \n, in quotes.
QString Escaped(const QString& text);
// The problems as one message of at most cap lines.
QString ProblemList(const QStringList& problems, int cap = 40);

// Reads the lines of one text in order. Problems name the text and the line
// ("string 2043: line 3: expected …, found …"). A line break at the very end of the text ends the
// last line and adds no empty line.
class LineReader final {
 public:
  LineReader(QString where, QStringList lines, bool endsWithLineBreak, ShapeReport& report);
  // The lines of a numbered string, split at CR LF.
  static LineReader ForString(int number, const QString& text, ShapeReport& report);

  bool AtEnd() const { return next_ >= lines_.size(); }
  int LineNo() const { return static_cast<int>(next_) + 1; }  // of the next line
  const QString& Peek() const;                                // the next line; empty at the end
  QString Take();
  void TakeAsVerse();     // the next line, recorded as a verse line
  QString Found() const;  // the next line as a message shows it

  void Problem(const QString& what) const;  // at the next line
  void ProblemAtLine(int lineNo, const QString& what) const;
  void TextProblem(const QString& what) const;  // about the text as a whole
  void Verse(int lineNo, const QString& text) const;

  // Each takes what it names, or reports "expected …, found …" and returns false.
  bool TakeEmpty(const QString& hint = {});
  bool TakeExact(const QString& line);
  using LineTest = std::function<bool(const QString&)>;
  // The non-empty lines that follow, at least one, up to a line that endsBefore accepts.
  bool TakeBlock(const QString& what, const LineTest& endsBefore = {});
  // A line that starts with marker, its text on the same line or on the lines after it, up to an
  // empty line or a line that endsBefore accepts. False when the marker is missing or has no text.
  bool TakeSection(const QString& marker, const LineTest& endsBefore = {});
  // The same, and each line of its text is a verse line.
  bool TakeVerseSection(const QString& marker, const LineTest& endsBefore = {});
  // A verse line: the indent (two ideographic spaces where the shape has one), then text with no
  // space at either end.
  bool TakeVerse(const QString& what, const QString& indent = {});
  // The text ends here, with or without a line break after its last line.
  void ExpectEnd(bool withLineBreak);

 private:
  bool TakeSectionLines(const QString& marker, const LineTest& endsBefore, bool verse);

  QString where_;
  QStringList lines_;
  bool endsWithLineBreak_;
  qsizetype next_ = 0;
  ShapeReport& report_;
};

// Whether text starts with a space (ASCII or ideographic) or ends with one.
bool HasOuterSpace(const QString& text);
