/*
 * Keeps one flat list of the non-blank lines of the texts, each with its place and a script-folded
 * copy, and searches that list. The constructor fills it once through addText; find folds the
 * typed words the same way and tests them against the folded copies, so no search goes back to the
 * store. firstMatch repeats the folding on a single shown line.
 */
#include "core/content/TextSearch.h"

#include "core/content/ContentStore.h"
#include "core/divination/QianSystems.h"
#include "core/divination/Reading.h"
#include "core/platform/Errors.h"
#include "core/platform/Gbk.h"
#include "core/platform/Script.h"
#include "core/prophecy/Prophecies.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QStringList foldedWords(const QString& words) {
  static const QRegularExpression space(QStringLiteral("\\s+"));
  return scriptFolded(words).split(space, Qt::SkipEmptyParts);
}

QStringList textLines(const QByteArray& gbk) {
  QStringList lines;
  for (const QByteArray& line : splitLines(gbk)) lines << fromGbk(line);
  return lines;
}

}  // namespace

QString textPlaceName(const TextPlace& place) {
  switch (place.kind) {
    case TextPlace::Kind::Lot:
      return kQianSystems[place.system].caption() + u' ' + lotLabel(kQianSystems[place.system], place.index);
    case TextPlace::Kind::TuiBei: return QStringLiteral("推背图 ") + tuiBeiLabel(place.index);
    case TextPlace::Kind::Prophecy: return prophecyTextOf(static_cast<Prophecy>(place.index)).caption;
  }
  return {};
}

TextSearch::TextSearch(const ContentStore& store) {
  for (const QianSystem& system : kQianSystems) {
    // The order of the addText calls in this constructor is the order in which find gives its
    // hits.
    for (int lot = 0; lot < system.lotCount(); ++lot)
      addText({TextPlace::Kind::Lot, system.index, lot}, readingLines(composeReading(system, lot, store)));
  }
  for (int image = 0; image < kTuiBeiImageCount; ++image)
    addText({TextPlace::Kind::TuiBei, 0, image},
            textLines(store.loadNumberedString(tuiBeiTextNumber(image))));
  for (int prophecy = 0; prophecy < kProphecyCount; ++prophecy) {
    // A store without the item has nothing there to find.
    try {
      // prophecyLines runs before addText is entered, so a missing item leaves no partial lines
      // behind.
      addText({TextPlace::Kind::Prophecy, 0, prophecy},
              prophecyLines(store, prophecyTextOf(static_cast<Prophecy>(prophecy)).item).split(u'\n'));
    } catch (const ResourceNotFound&) {
    }
  }
}

void TextSearch::addText(const TextPlace& place, const QStringList& lines) {
  for (int i = 0; i < lines.size(); ++i) {
    // Blank lines are skipped but still counted in i, so a hit's line number stays the line's
    // place in the whole text.
    if (lines[i].trimmed().isEmpty()) continue;
    m_lines.append({{place, i, lines[i]}, scriptFolded(lines[i])});
  }
}

QList<TextHit> TextSearch::find(const QString& words, int limit, int* total) const {
  const QStringList wanted = foldedWords(words);
  QList<TextHit> hits;
  int found = 0;
  // all_of is true for an empty list, so without this test a blank query would match every line.
  if (!wanted.isEmpty()) {
    for (const Line& line : m_lines) {
      const bool holdsAll = std::all_of(wanted.begin(), wanted.end(),
                                        [&line](const QString& word) { return line.folded.contains(word); });
      if (!holdsAll) continue;
      // Counting goes on past the limit: with limit 2 and five matching lines, hits holds 2 and
      // total becomes 5.
      if (found++ < limit) hits.append(line.hit);
    }
  }
  if (total) *total = found;
  return hits;
}

std::pair<qsizetype, qsizetype> firstMatch(const QString& shownLine, const QString& words) {
  // A position in the folded line is returned as one in the shown line, which relies on folding
  // keeping the length.
  const QString folded = scriptFolded(shownLine);
  std::pair<qsizetype, qsizetype> first{-1, 0};
  for (const QString& word : foldedWords(words)) {
    const qsizetype at = folded.indexOf(word);
    // The leftmost word wins: for the line 天地人 and the words "人 地" the result moves from {2, 1} to
    // {1, 1}.
    if (at >= 0 && (first.first < 0 || at < first.first)) first = {at, word.size()};
  }
  return first;
}
