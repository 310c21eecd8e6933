/*
 * Reads and changes settings in INI text, working on bytes so that lines it does not change stay
 * as they are. parse records where each line begins and ends; value looks a key up in those
 * records, and withValue uses the positions to splice a new value into the text. IniFile puts this
 * on a file: each read opens the file again, and the write methods all go through writeValues,
 * which edits the text in memory and writes it once. Reads fall back on failure, while writes
 * throw SettingsWriteError.
 */
#include "core/platform/IniFile.h"

#include "core/platform/Errors.h"
#include "core/platform/Gbk.h"
#include "core/platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace ini {
namespace {

// In bytes, not characters; only reading applies it.
constexpr qsizetype kLongestValue = 2047;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

QByteArray trimmed(QByteArray text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  return text.mid(begin, end - begin);
}

// Ignores case, so [Main] is found when main is asked for; both sides are compared as they are,
// hence the trimming in parse.
bool sameName(const QByteArray& a, const QByteArray& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// One line of the file: where its text lies and where its line end ends.
struct Line {
  // Offsets into the text given to parse; they are valid only for that same text, without its
  // byte-order mark.
  qsizetype begin;
  qsizetype end;   // end of the text, before the line end
  // Equals end only for a last line that has no line end.
  qsizetype next;  // after the line end
  // Blank lines, comments and lines without '=' are Other: lookups skip them and edits leave them
  // in place.
  enum class Kind { Other, Section, Key } kind = Kind::Other;
  QByteArray name;   // section or key name, trimmed
  QByteArray value;  // a key's value, trimmed and unquoted
};

// The lines follow each other without gaps, each one's next being the begin of the one after it.
// Every pass takes at least one byte, so the loop ends.
std::vector<Line> parse(const QByteArray& text) {
  std::vector<Line> lines;
  qsizetype position = 0;
  while (position < text.size()) {
    Line line{position, position, position, Line::Kind::Other, {}, {}};
    while (line.end < text.size() && text[line.end] != '\r' && text[line.end] != '\n') ++line.end;
    // CR LF, a lone CR and a lone LF each end a line.
    line.next = line.end;
    if (line.next < text.size() && text[line.next] == '\r') {
      ++line.next;
      if (line.next < text.size() && text[line.next] == '\n') ++line.next;
    } else if (line.next < text.size()) {
      ++line.next;
    }
    const QByteArray content = text.mid(line.begin, line.end - line.begin);
    const QByteArray stripped = trimmed(content);
    // The last ']' closes the name, so "[a]b]" names the section "a]b", and text after the bracket
    // is ignored.
    const qsizetype close = stripped.lastIndexOf(']');
    const qsizetype equals = stripped.indexOf('=');
    // A line that opens with '[' but has no ']' is not a header; with an '=' in it, it still
    // counts as a key.
    if (stripped.startsWith('[') && close > 0) {
      line.kind = Line::Kind::Section;
      line.name = trimmed(stripped.mid(1, close - 1));
    } else if (!stripped.startsWith(';') && equals >= 0) {
      line.kind = Line::Kind::Key;
      line.name = trimmed(stripped.left(equals));
      // Only the first '=' parts name from value: "a=b=c" is key "a" with value "b=c".
      QByteArray value = trimmed(stripped.mid(equals + 1));
      // Quotes go only as a matching pair, and the size test keeps a lone quote from being taken
      // as both ends.
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
          value.back() == value.front()) {
        value = value.mid(1, value.size() - 2);
      }
      line.value = value;
    }
    lines.push_back(line);
    position = line.next;
  }
  return lines;
}

// The index of the first header of section, or -1.
qsizetype findSection(const std::vector<Line>& lines, const QByteArray& section) {
  for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
    if (lines[i].kind == Line::Kind::Section && sameName(lines[i].name, section)) return i;
  }
  return -1;
}

bool endsWithLineBreak(const QByteArray& text) {
  return !text.isEmpty() && (text.back() == '\n' || text.back() == '\r');
}

// Editors may start a file with a UTF-8 byte-order mark; it belongs to no line.
const QByteArray kByteOrderMark("\xEF\xBB\xBF");

QByteArray withoutMark(const QByteArray& text) {
  return text.startsWith(kByteOrderMark) ? text.mid(kByteOrderMark.size()) : text;
}

// New lines take the file's own line end: that of its first line, CR LF when it has none.
QByteArray lineEndOf(const QByteArray& text) {
  // The first break found decides, even when later lines end differently.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') return "\n";
    if (text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? "\r\n" : "\r";
  }
  return "\r\n";
}

// Declared ahead because withValue, outside this unnamed namespace, calls it before its body.
QByteArray withValueUnmarked(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                             const QByteArray& value);

}  // namespace

std::optional<QByteArray> value(const QByteArray& file, const QByteArray& section, const QByteArray& key) {
  // With the mark left on, a header on the first line would not start with '[' and its section
  // would not be found.
  const QByteArray text = withoutMark(file);
  const std::vector<Line> lines = parse(text);
  const qsizetype header = findSection(lines, section);
  if (header < 0) return std::nullopt;
  for (qsizetype i = header + 1; i < static_cast<qsizetype>(lines.size()); ++i) {
    // Only the first section of that name is searched; a later one that repeats the name is not
    // reached. Within it the first matching key wins.
    if (lines[i].kind == Line::Kind::Section) break;
    if (lines[i].kind == Line::Kind::Key && sameName(lines[i].name, key)) {
      // A NUL ends the value, as the profile functions return it.
      const QByteArray value = lines[i].value.left(kLongestValue);
      // The value is cut to the length limit first, then at its first NUL if one is left.
      return value.left(value.indexOf('\0') < 0 ? value.size() : value.indexOf('\0'));
    }
  }
  return std::nullopt;
}

QByteArray withValue(const QByteArray& file, const QByteArray& section, const QByteArray& key,
                     const QByteArray& value) {
  // The mark is taken off for the edit and put back, so the file keeps it and the offsets still
  // fit the text.
  const bool marked = file.startsWith(kByteOrderMark);
  const QByteArray text = withValueUnmarked(withoutMark(file), section, key, value);
  return marked ? kByteOrderMark + text : text;
}

namespace {

QByteArray withValueUnmarked(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                             const QByteArray& value) {
  const QByteArray lineEnd = lineEndOf(text);
  const std::vector<Line> lines = parse(text);
  const qsizetype header = findSection(lines, section);
  if (header < 0) {
    QByteArray result = text;
    // Without this the new header would run on from an unfinished last line.
    if (!result.isEmpty() && !endsWithLineBreak(result)) result += lineEnd;
    return result + '[' + section + ']' + lineEnd + key + '=' + value + lineEnd;
  }
  // Ends up at the section's last key, or stays at the header when it has none. A new key thus
  // goes above the blank lines and comments that close the section.
  qsizetype insertAfter = header;
  for (qsizetype i = header + 1; i < static_cast<qsizetype>(lines.size()); ++i) {
    const Line& line = lines[i];
    if (line.kind == Line::Kind::Section) break;
    if (line.kind != Line::Kind::Key) continue;
    if (sameName(line.name, key)) {
      // The key keeps its spelling and its place; only its line's text changes.
      return text.left(line.begin) + line.name + '=' + value + text.mid(line.end);
    }
    insertAfter = i;
  }
  const Line& anchor = lines[insertAfter];
  // The anchor may be the last line of the file with no line end, and then needs one before the
  // new key. For "[a]\nx=1" and y=2 the result is "[a]\nx=1\ny=2\n".
  const bool anchorHasLineEnd = anchor.next > anchor.end;
  return text.left(anchor.next) + (anchorHasLineEnd ? QByteArray() : lineEnd) + key + '=' + value + lineEnd +
         text.mid(anchor.next);
}

}  // namespace

// Takes decimal with an optional sign, or hexadecimal after "0x" or '$'; the whole value has to be
// a number, else fallback is returned. "$1F" gives 31, while "12px", "-0x10" and a bare "$" give
// fallback.
int parseInteger(const QByteArray& value, int fallback) {
  QByteArray digits = value;
  bool negative = false;
  int base = 10;
  if (digits.startsWith("0x") || digits.startsWith("0X")) {
    digits = digits.mid(2);
    base = 16;
  } else if (digits.startsWith('$')) {
    digits = digits.mid(1);
    base = 16;
  } else if (digits.startsWith('-') || digits.startsWith('+')) {
    negative = digits.startsWith('-');
    digits = digits.mid(1);
  }
  if (digits.isEmpty()) return fallback;
  // Checked by hand because toULongLong would also accept a second sign or spaces around the
  // digits.
  for (char c : digits) {
    const bool digit =
        (c >= '0' && c <= '9') || (base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    if (!digit) return fallback;
  }
  bool ok = false;
  const qulonglong magnitude = digits.toULongLong(&ok, base);
  // Fails when the digits do not fit 64 bits.
  if (!ok) return fallback;
  if (base == 16) {
    // Hexadecimal names the 32 bits themselves: $FFFFFFFF is -1.
    return magnitude <= 0xFFFFFFFFull ? static_cast<int>(static_cast<quint32>(magnitude)) : fallback;
  }
  const long long signedValue =
      negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  // The magnitude is tested as well as the signed value, since a large one can wrap into range:
  // 18446744073709551615 would turn into -1. The bound 0x80000000 still lets -2147483648 through,
  // while +2147483648 fails against INT32_MAX.
  if (magnitude > 0x80000000ull || signedValue < INT32_MIN || signedValue > INT32_MAX) return fallback;
  return static_cast<int>(signedValue);
}

}  // namespace ini

std::optional<QByteArray> IniFile::read(const QString& section, const QString& key) const {
  QFile file(m_fileName);
  // A file that is missing or cannot be opened reads like an absent key, so the callers return
  // their fallback.
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return ini::value(file.readAll(), section.toLatin1(), key.toLatin1());
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const {
  const auto value = read(section, key);
  // A key that is present but empty gives an empty text, not the fallback.
  return value ? fromGbk(*value) : fallback;
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
  const auto value = read(section, key);
  return value ? ini::parseInteger(*value, fallback) : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
  // Any number but 0 is true; a word such as "yes" is no number and gives the fallback.
  return readInteger(section, key, fallback ? 1 : 0) != 0;
}

// These three give the stored form of a value, as writeValues expects it in a Value's text.
QByteArray IniFile::stringText(const QString& value) { return toGbk(value); }

QByteArray IniFile::integerText(int value) { return QByteArray::number(value); }

QByteArray IniFile::boolText(bool value) { return value ? "1" : "0"; }

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
  writeValues({{section, key, stringText(value)}});
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
  writeValues({{section, key, integerText(value)}});
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
  writeValues({{section, key, boolText(value)}});
}

// Earlier versions wrote through QSaveFile: a write of theirs killed between writing its copy and
// renaming it over the file left the copy behind, named the file's name, a dot and six letters or
// digits.
void IniFile::removeStaleCopies() const {
  const QFileInfo info(m_fileName);
  // The name is escaped so that its dots match only dots. The listing below is wider than this
  // pattern: a neighbour ending in ".bak" is listed but does not match, and stays.
  const QRegularExpression copyName(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
  const QDir folder = info.dir();
  for (const QString& name :
       folder.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
    if (copyName.match(name).hasMatch()) QFile::remove(folder.filePath(name));
  }
}

void IniFile::writeValues(const QList<Value>& values) {
  removeStaleCopies();
  // Stays empty when there is no file yet, and the values then build its content from nothing.
  QByteArray text;
  QFile existing(m_fileName);
  if (existing.exists()) {
    // A file without any write permission counts as read-only, whoever runs the program.
    const auto writable = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Permissions are tested apart from opening, as a privileged user could open and write the
    // file regardless. Throwing here leaves the file as it was.
    if (!(existing.permissions() & writable) || !existing.open(QIODevice::ReadOnly)) {
      throw SettingsWriteError(m_fileName);
    }
    text = existing.readAll();
    existing.close();
  }
  for (const Value& value : values) {
    // Each value is put into the result of the one before, so a section added for the first is
    // found by the next, and the later of two values for one key stays.
    text = ini::withValue(text, value.section.toLatin1(), value.key.toLatin1(), value.text);
  }
  if (writeWholeFile(m_fileName, text) != WholeFileResult::Written) throw SettingsWriteError(m_fileName);
}
