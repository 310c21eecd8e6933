/*
 * Splits a text into lines and lets a shape checker consume them in order, collecting problems and
 * verse lines in a ShapeReport. The take methods move past a line only once it fits, apart from a
 * section whose marker has no text, and on failure report at the place concerned, so a checker can
 * simply stop at the first false. The reader holds the report by reference: several readers may
 * fill one report, which must outlive them.
 */
#include "ShapeReport.h"

void ShapeReport::add(const ShapeReport& other) {
  problems += other.problems;
  verses += other.verses;
}

QString quote(const QString& text) {
  if (text.isEmpty()) return QStringLiteral("an empty line");
  // Counts UTF-16 units: a text of 31 shows its first 30 and an ellipsis.
  constexpr int kShown = 30;
  const QString shown = text.size() > kShown ? text.left(kShown) + QStringLiteral("…") : text;
  return QStringLiteral("“%1”").arg(shown);
}

QString escaped(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return QStringLiteral("\"%1\"").arg(shown);
}

QString problemList(const QStringList& problems, int cap) {
  QStringList shown = problems.mid(0, cap);
  if (problems.size() > cap) shown.append(QStringLiteral("… and %1 more").arg(problems.size() - cap));
  return shown.join(QLatin1Char('\n'));
}

bool hasOuterSpace(const QString& text) {
  return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

LineReader::LineReader(QString where, QStringList lines, bool endsWithLineBreak, ShapeReport& report)
    : m_where(std::move(where)),
      m_lines(std::move(lines)),
      m_endsWithLineBreak(endsWithLineBreak),
      m_report(report) {}

LineReader LineReader::forString(int number, const QString& text, ShapeReport& report) {
  QStringList lines = text.split(QStringLiteral("\r\n"));
  const bool lineBreakAtEnd = text.endsWith(QStringLiteral("\r\n"));
  // split leaves an empty piece after a final CR LF, and one for an empty text. Dropping it gives
  // "a\r\n" one line, "a\r\n\r\n" two and an empty text none.
  if (lineBreakAtEnd || text.isEmpty()) lines.removeLast();
  return LineReader(QStringLiteral("string %1").arg(number), lines, lineBreakAtEnd, report);
}

// Returns a reference, so the empty text for the end has to be static. An empty result may also be
// a real empty line; only atEnd() tells them apart.
const QString& LineReader::peek() const {
  static const QString kNothing;
  return atEnd() ? kNothing : m_lines[m_next];
}

QString LineReader::take() { return atEnd() ? QString() : m_lines[m_next++]; }

void LineReader::takeAsVerse() {
  // Record before taking, because take() moves both lineNo() and peek() on.
  verse(lineNo(), peek());
  take();
}

QString LineReader::found() const { return atEnd() ? QStringLiteral("the end of the text") : quote(peek()); }

void LineReader::problem(const QString& what) const { problemAtLine(lineNo(), what); }

// Can be const although it adds a problem: the report is only referenced, not part of the reader.
void LineReader::problemAtLine(int lineNo, const QString& what) const {
  m_report.problems.append(QStringLiteral("%1: line %2: %3").arg(m_where).arg(lineNo).arg(what));
}

void LineReader::textProblem(const QString& what) const {
  m_report.problems.append(QStringLiteral("%1: %2").arg(m_where, what));
}

void LineReader::verse(int lineNo, const QString& text) const {
  // Trimming drops the ideographic indent too, so the same verse compares equal with and without
  // it.
  m_report.verses.append({text.trimmed(), QStringLiteral("%1, line %2").arg(m_where).arg(lineNo)});
}

bool LineReader::takeEmpty(const QString& hint) {
  if (!atEnd() && peek().isEmpty()) {
    take();
    return true;
  }
  QString what = QStringLiteral("expected an empty line, found %1").arg(found());
  if (!hint.isEmpty()) what += QStringLiteral(" (%1)").arg(hint);
  problem(what);
  return false;
}

bool LineReader::takeExact(const QString& line) {
  if (!atEnd() && peek() == line) {
    take();
    return true;
  }
  problem(QStringLiteral("expected “%1”, found %2").arg(line, found()));
  return false;
}

bool LineReader::takeBlock(const QString& what, const LineTest& endsBefore) {
  // endsBefore may be an empty std::function, and calling that would throw; hence the test before
  // the call.
  const auto inBlock = [&] { return !atEnd() && !peek().isEmpty() && !(endsBefore && endsBefore(peek())); };
  if (!inBlock()) {
    problem(QStringLiteral("expected %1, found %2").arg(what, found()));
    return false;
  }
  while (inBlock()) take();
  return true;
}

bool LineReader::takeSection(const QString& marker, const LineTest& endsBefore) {
  return takeSectionLines(marker, endsBefore, false);
}

bool LineReader::takeVerseSection(const QString& marker, const LineTest& endsBefore) {
  return takeSectionLines(marker, endsBefore, true);
}

bool LineReader::takeSectionLines(const QString& marker, const LineTest& endsBefore, bool isVerse) {
  if (atEnd() || !peek().startsWith(marker)) {
    problem(QStringLiteral("expected a line starting with “%1”, found %2").arg(marker, found()));
    return false;
  }
  // Kept because the reader may be many lines further on when a missing text is reported.
  const int markerLine = lineNo();
  QList<std::pair<int, QString>> text;
  // The marker line is taken without asking endsBefore, which may well accept it: isParagraph of
  // the 灵感神卦 checker does.
  const QString rest = take().mid(marker.size());
  if (!rest.isEmpty()) text.append({markerLine, rest});
  while (!atEnd() && !peek().isEmpty() && !(endsBefore && endsBefore(peek()))) {
    // Braces evaluate left to right, so the line number is read before take() advances it.
    text.append({lineNo(), take()});
  }
  if (text.isEmpty()) {
    problemAtLine(markerLine, QStringLiteral("“%1” has no text after it").arg(marker));
    return false;
  }
  if (isVerse) {
    for (const auto& [lineNo, line] : text) verse(lineNo, line);
  }
  return true;
}

bool LineReader::takeVerse(const QString& what, const QString& indent) {
  const QString line = peek();
  const QString verse = line.mid(indent.size());
  // A line with more indent than asked for fails as well, since the surplus space is then an outer
  // space of the verse.
  if (atEnd() || !line.startsWith(indent) || verse.isEmpty() || hasOuterSpace(verse)) {
    const QString form = indent.isEmpty() ? QString() : QStringLiteral(" indented by two ideographic spaces");
    problem(QStringLiteral("expected %1%2, found %3").arg(what, form, found()));
    return false;
  }
  takeAsVerse();
  return true;
}

void LineReader::expectEnd(bool withLineBreak) {
  if (!atEnd()) {
    problem(QStringLiteral("expected the end of the text, found %1").arg(found()));
    return;
  }
  // Only the final CR LF counts here; an empty line before it is a line of its own and must have
  // been taken already.
  if (m_endsWithLineBreak == withLineBreak) return;
  textProblem(withLineBreak ? QStringLiteral("must end with a line break (CR LF) after its last line")
                            : QStringLiteral("must not end with a line break"));
}
