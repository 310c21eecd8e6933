/*
 * Checks one numbered string of the store apart from its lot shape: encoding, length, control
 * characters, and blanks or stray spaces. The GBK bytes are decoded once and the text goes through
 * four independent passes, so one string can collect problems from each. The passes word their
 * problems without the string number, which is prefixed at the end.
 */
#include "StringChecks.h"

#include "Inventory.h"
#include "ShapeReport.h"
#include "core/platform/Gbk.h"

#include <algorithm>

namespace {

// True for an empty text as well, as all_of is over an empty range.
bool isBlank(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isSpace(); });
}

QStringList encodingProblems(const QByteArray& gbk, const QString& text) {
  QStringList problems;
  const qsizetype bad = text.indexOf(QChar::ReplacementCharacter);
  // A replacement character already explains a failed round trip, so the bytes are compared only
  // without one. The position reported counts from 1.
  if (bad >= 0) {
    problems.append(QStringLiteral("character %1 is no GBK character").arg(bad + 1));
  } else if (toGbk(text) != gbk) {
    problems.append(QStringLiteral("does not convert from GBK and back to the same bytes"));
  }
  // A character without a GBK form reaches the store's reader as '?'.
  if (gbk.contains('?')) {
    problems.append(
        QStringLiteral("holds an ASCII “?” (a character without a GBK form becomes one; "
                       "write the full-width “？”)"));
  }
  return problems;
}

QStringList lengthProblems(int number, const QByteArray& gbk, const QString& text) {
  // This one string must match in characters and in bytes; the others must be shorter than it and
  // not empty.
  if (number == kLongestString) {
    if (text.size() == kLongestLength && gbk.size() == kLongestBytes) return {};
    return {QStringLiteral("has %1 characters and %2 GBK bytes; expected exactly %3 and %4")
                .arg(text.size())
                .arg(gbk.size())
                .arg(kLongestLength)
                .arg(kLongestBytes)};
  }
  if (!text.isEmpty() && text.size() < kLongestLength) return {};
  return {QStringLiteral("has %1 characters; expected 1 to %2 (only %3 has %4)")
              .arg(text.size())
              .arg(kLongestLength - 1)
              .arg(kLongestString)
              .arg(kLongestLength)};
}

QStringList characterProblems(const QString& text) {
  QStringList problems;
  int line = 1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    const bool crlf = ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
    if (crlf) {
      // Skips the LF too, or the next round would report it as a lone one. Lone breaks do not
      // raise the count, which keeps line numbers equal to those of a split at CR LF.
      ++line, ++i;
    } else if (ch == u'\r' || ch == u'\n') {
      problems.append(QStringLiteral("line %1: a lone %2; line breaks are CR LF")
                          .arg(line)
                          .arg(ch == u'\r' ? QStringLiteral("CR") : QStringLiteral("LF")));
    } else if (ch == u'\t') {
      problems.append(QStringLiteral("line %1: a tab").arg(line));
    } else if (ch == QChar::Null) {
      problems.append(QStringLiteral("line %1: a NUL").arg(line));
    } else if (ch.category() == QChar::Other_Control) {
      problems.append(QStringLiteral("line %1: control character U+%2")
                          .arg(line)
                          .arg(ch.unicode(), 4, 16, QLatin1Char('0')));
    }
  }
  return problems;
}

QStringList spaceProblems(const QString& text) {
  QStringList problems;
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  for (qsizetype k = 0; k < lines.size(); ++k) {
    const QString& line = lines[k];
    // Only the ASCII space is refused here, as indented verses start with ideographic ones; at the
    // end of a line any space is a problem.
    if (line.startsWith(u' ')) {
      problems.append(QStringLiteral("line %1 starts with an ASCII space").arg(k + 1));
    }
    // A text ending with CR LF yields an empty last piece, on which back() must not be called.
    if (!line.isEmpty() && line.back().isSpace()) {
      problems.append(QStringLiteral("line %1 ends with a space").arg(k + 1));
    }
  }
  return problems;
}

QStringList blankProblems(int number, const QString& text) {
  // A string with a prescribed blank text is compared exactly and skips the space rules below.
  if (const auto blank = blankStringText(number)) {
    if (text == *blank) return {};
    return {QStringLiteral("must be exactly %1, found %2").arg(escaped(*blank), escaped(text.left(40)))};
  }
  if (isBlank(text)) {
    QStringList allowed;
    for (int blank : blankStringNumbers()) allowed.append(QString::number(blank));
    return {QStringLiteral("is blank; only %1 may be").arg(allowed.join(QStringLiteral(", ")))};
  }
  return spaceProblems(text);
}

}  // namespace

QStringList checkNumberedString(int number, const QByteArray& gbk) {
  const QString text = fromGbk(gbk);
  QStringList problems = encodingProblems(gbk, text);
  problems += lengthProblems(number, gbk, text);
  problems += characterProblems(text);
  problems += blankProblems(number, text);
  for (QString& problem : problems) problem.prepend(QStringLiteral("string %1: ").arg(number));
  return problems;
}
