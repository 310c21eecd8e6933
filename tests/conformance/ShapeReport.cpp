#include "ShapeReport.h"

void ShapeReport::Add(const ShapeReport& other) {
  problems += other.problems;
  verses += other.verses;
}

QString Quote(const QString& text) {
  if (text.isEmpty()) return QStringLiteral("an empty line");
  constexpr int kShown = 30;
  const QString shown = text.size() > kShown ? text.left(kShown) + QStringLiteral("…") : text;
  return QStringLiteral("“%1”").arg(shown);
}

QString Escaped(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return QStringLiteral("\"%1\"").arg(shown);
}

QString ProblemList(const QStringList& problems, int cap) {
  QStringList shown = problems.mid(0, cap);
  if (problems.size() > cap) shown.append(QStringLiteral("… and %1 more").arg(problems.size() - cap));
  return shown.join(QLatin1Char('\n'));
}

bool HasOuterSpace(const QString& text) {
  return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

LineReader::LineReader(QString where, QStringList lines, bool endsWithLineBreak, ShapeReport& report)
    : where_(std::move(where)),
      lines_(std::move(lines)),
      endsWithLineBreak_(endsWithLineBreak),
      report_(report) {}

LineReader LineReader::ForString(int number, const QString& text, ShapeReport& report) {
  QStringList lines = text.split(QStringLiteral("\r\n"));
  const bool lineBreakAtEnd = text.endsWith(QStringLiteral("\r\n"));
  if (lineBreakAtEnd || text.isEmpty()) lines.removeLast();
  return LineReader(QStringLiteral("string %1").arg(number), lines, lineBreakAtEnd, report);
}

const QString& LineReader::Peek() const {
  static const QString kNothing;
  return AtEnd() ? kNothing : lines_[next_];
}

QString LineReader::Take() { return AtEnd() ? QString() : lines_[next_++]; }

void LineReader::TakeAsVerse() {
  Verse(LineNo(), Peek());
  Take();
}

QString LineReader::Found() const { return AtEnd() ? QStringLiteral("the end of the text") : Quote(Peek()); }

void LineReader::Problem(const QString& what) const { ProblemAtLine(LineNo(), what); }

void LineReader::ProblemAtLine(int lineNo, const QString& what) const {
  report_.problems.append(QStringLiteral("%1: line %2: %3").arg(where_).arg(lineNo).arg(what));
}

void LineReader::TextProblem(const QString& what) const {
  report_.problems.append(QStringLiteral("%1: %2").arg(where_, what));
}

void LineReader::Verse(int lineNo, const QString& text) const {
  report_.verses.append({text.trimmed(), QStringLiteral("%1, line %2").arg(where_).arg(lineNo)});
}

bool LineReader::TakeEmpty(const QString& hint) {
  if (!AtEnd() && Peek().isEmpty()) {
    Take();
    return true;
  }
  QString what = QStringLiteral("expected an empty line, found %1").arg(Found());
  if (!hint.isEmpty()) what += QStringLiteral(" (%1)").arg(hint);
  Problem(what);
  return false;
}

bool LineReader::TakeExact(const QString& line) {
  if (!AtEnd() && Peek() == line) {
    Take();
    return true;
  }
  Problem(QStringLiteral("expected “%1”, found %2").arg(line, Found()));
  return false;
}

bool LineReader::TakeBlock(const QString& what, const LineTest& endsBefore) {
  const auto inBlock = [&] { return !AtEnd() && !Peek().isEmpty() && !(endsBefore && endsBefore(Peek())); };
  if (!inBlock()) {
    Problem(QStringLiteral("expected %1, found %2").arg(what, Found()));
    return false;
  }
  while (inBlock()) Take();
  return true;
}

bool LineReader::TakeSection(const QString& marker, const LineTest& endsBefore) {
  return TakeSectionLines(marker, endsBefore, false);
}

bool LineReader::TakeVerseSection(const QString& marker, const LineTest& endsBefore) {
  return TakeSectionLines(marker, endsBefore, true);
}

bool LineReader::TakeSectionLines(const QString& marker, const LineTest& endsBefore, bool verse) {
  if (AtEnd() || !Peek().startsWith(marker)) {
    Problem(QStringLiteral("expected a line starting with “%1”, found %2").arg(marker, Found()));
    return false;
  }
  const int markerLine = LineNo();
  QList<std::pair<int, QString>> text;
  const QString rest = Take().mid(marker.size());
  if (!rest.isEmpty()) text.append({markerLine, rest});
  while (!AtEnd() && !Peek().isEmpty() && !(endsBefore && endsBefore(Peek()))) {
    text.append({LineNo(), Take()});
  }
  if (text.isEmpty()) {
    ProblemAtLine(markerLine, QStringLiteral("“%1” has no text after it").arg(marker));
    return false;
  }
  if (verse) {
    for (const auto& [lineNo, line] : text) Verse(lineNo, line);
  }
  return true;
}

bool LineReader::TakeVerse(const QString& what, const QString& indent) {
  const QString line = Peek();
  const QString verse = line.mid(indent.size());
  if (AtEnd() || !line.startsWith(indent) || verse.isEmpty() || HasOuterSpace(verse)) {
    const QString form = indent.isEmpty() ? QString() : QStringLiteral(" indented by two ideographic spaces");
    Problem(QStringLiteral("expected %1%2, found %3").arg(what, form, Found()));
    return false;
  }
  TakeAsVerse();
  return true;
}

void LineReader::ExpectEnd(bool withLineBreak) {
  if (!AtEnd()) {
    Problem(QStringLiteral("expected the end of the text, found %1").arg(Found()));
    return;
  }
  if (endsWithLineBreak_ == withLineBreak) return;
  TextProblem(withLineBreak ? QStringLiteral("must end with a line break (CR LF) after its last line")
                            : QStringLiteral("must not end with a line break"));
}
