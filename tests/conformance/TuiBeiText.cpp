#include "TuiBeiText.h"

#include "Inventory.h"
#include "Numerals.h"

namespace {

constexpr int kShortestText = 95;
constexpr int kLongestText = 202;
const QString kCommentaryMarker = QStringLiteral("金圣叹：");

const QStringList kVerseMarkers = {QStringLiteral("谶曰"), QStringLiteral("颂曰")};

// A verse line, which no marker line can stand for.
bool TakeTuiBeiVerse(const QString& what, LineReader& lines) {
  if (kVerseMarkers.contains(lines.Peek()) || lines.Peek().startsWith(kCommentaryMarker)) {
    lines.Problem(QStringLiteral("expected %1, found %2").arg(what, lines.Found()));
    return false;
  }
  return lines.TakeVerse(what);
}

bool TakeMarkedVerse(const QString& marker, LineReader& lines) {
  return lines.TakeExact(marker) && TakeTuiBeiVerse(QStringLiteral("line 1 of %1").arg(marker), lines) &&
         TakeTuiBeiVerse(QStringLiteral("line 2 of %1").arg(marker), lines);
}

}  // namespace

ShapeReport CheckTuiBeiText(int image, const QString& text) {
  ShapeReport report;
  LineReader lines = LineReader::ForString(kTuiBeiFirstString + image - 1, text, report);
  if (text.size() < kShortestText || text.size() > kLongestText) {
    lines.TextProblem(QStringLiteral("has %1 characters; expected %2 to %3")
                          .arg(text.size())
                          .arg(kShortestText)
                          .arg(kLongestText));
  }
  // "推背图第一象 甲子": the image number, and the image's year of the sexagenary cycle.
  const QString header = QStringLiteral("推背图第%1象 %2").arg(ChineseNumeral(image), CyclePair(image));
  if (!lines.TakeExact(header) || !TakeMarkedVerse(kVerseMarkers[0], lines) ||
      !TakeMarkedVerse(kVerseMarkers[1], lines)) {
    return report;
  }
  if (lines.AtEnd() || lines.TakeSection(kCommentaryMarker)) lines.ExpectEnd(false);
  return report;
}

bool TuiBeiHasCommentary(const QString& text) {
  return text.contains(QStringLiteral("\r\n") + kCommentaryMarker);
}
