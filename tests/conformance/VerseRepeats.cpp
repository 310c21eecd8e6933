#include "VerseRepeats.h"

#include <QHash>

namespace {

// The words of a line without its spaces and punctuation, so that "，" for "。" hides no repeat.
QString wordsOf(const QString& line) {
  QString words;
  for (QChar ch : line) {
    if (ch.isLetterOrNumber()) words += ch;
  }
  return words;
}

}  // namespace

QStringList findVerseRepeats(const QList<VerseLine>& verses) {
  QStringList problems;
  QHash<QString, qsizetype> firstPlace;
  for (qsizetype i = 0; i < verses.size(); ++i) {
    const QString words = wordsOf(verses[i].text);
    if (words.isEmpty()) continue;
    const auto seen = firstPlace.constFind(words);
    if (seen == firstPlace.constEnd()) {
      firstPlace.insert(words, i);
    } else {
      problems.append(QStringLiteral("%1: verse line %2 repeats %3")
                          .arg(verses[i].place, quote(verses[i].text), verses[*seen].place));
    }
  }
  return problems;
}
