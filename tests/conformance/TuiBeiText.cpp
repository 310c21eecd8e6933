/*
 * Checks one text from top to bottom: header, two marked pairs of verse lines, then the commentary
 * if there is one. The checks are chained, so the first line out of place ends the reading and
 * brings no follow-on problems. The length is judged separately and stops nothing.
 */
#include "TuiBeiText.h"

#include "Inventory.h"
#include "Numerals.h"

namespace {

// Both limits are allowed, and the line breaks count.
constexpr int kShortestText = 95;
constexpr int kLongestText = 202;
const QString kCommentaryMarker = QStringLiteral("金圣叹：");

const QStringList kVerseMarkers = {QStringLiteral("谶曰"), QStringLiteral("颂曰")};

// A verse line, which no marker line can stand for.
bool takeTuiBeiVerse(const QString& what, LineReader& lines) {
  // Without this, a missing second line of 谶曰 would let "颂曰" pass as verse.
  if (kVerseMarkers.contains(lines.peek()) || lines.peek().startsWith(kCommentaryMarker)) {
    lines.problem(QStringLiteral("expected %1, found %2").arg(what, lines.found()));
    return false;
  }
  return lines.takeVerse(what);
}

bool takeMarkedVerse(const QString& marker, LineReader& lines) {
  return lines.takeExact(marker) && takeTuiBeiVerse(QStringLiteral("line 1 of %1").arg(marker), lines) &&
         takeTuiBeiVerse(QStringLiteral("line 2 of %1").arg(marker), lines);
}

}  // namespace

ShapeReport checkTuiBeiText(int image, const QString& text) {
  ShapeReport report;
  LineReader lines = LineReader::forString(kTuiBeiFirstString + image - 1, text, report);
  if (text.size() < kShortestText || text.size() > kLongestText) {
    lines.textProblem(QStringLiteral("has %1 characters; expected %2 to %3")
                          .arg(text.size())
                          .arg(kShortestText)
                          .arg(kLongestText));
  }
  // "推背图第一象 甲子": the image number, and the image's year of the sexagenary cycle.
  const QString header = QStringLiteral("推背图第%1象 %2").arg(chineseNumeral(image), cyclePair(image));
  if (!lines.takeExact(header) || !takeMarkedVerse(kVerseMarkers[0], lines) ||
      !takeMarkedVerse(kVerseMarkers[1], lines)) {
    return report;
  }
  // A text may end after its verses; anything further must be the commentary.
  if (lines.atEnd() || lines.takeSection(kCommentaryMarker)) lines.expectEnd(false);
  return report;
}

bool tuiBeiHasCommentary(const QString& text) {
  // The marker counts only at the start of a line.
  return text.contains(QStringLiteral("\r\n") + kCommentaryMarker);
}
