/*
 * Checks a prophecy text in two ways: its raw GBK bytes, and the layout of its decoded lines. The
 * byte check walks the bytes pair by pair and looks characters up in the C library's GB2312 table.
 * The layout check finds the item's opening by name, then passes one LineReader through the
 * functions for that opening, which peek at a line, judge it and take it. Well-formed text lines
 * are handed back as verses. A broken introduction or lesson head ends the layout check, while
 * other faults are reported and passed over.
 */
#include "TextItemChecks.h"

#include "Numerals.h"
#include "core/platform/Gbk.h"

#include <QRegularExpression>

#include <algorithm>

#include <iconv.h>

namespace {

// The GB2312 table of the C library, to tell its characters from the rest of GBK.
class Gb2312Table final {
 public:
  Gb2312Table() : m_converter(iconv_open("UTF-8", "GB2312")) {}
  ~Gb2312Table() {
    if (valid()) iconv_close(m_converter);
  }
  // The destructor closes the descriptor, so a copy would close it a second time.
  Gb2312Table(const Gb2312Table&) = delete;
  Gb2312Table& operator=(const Gb2312Table&) = delete;

  bool holds(unsigned char lead, unsigned char trail) const {
    // Both bytes must lie in the GB2312 ranges before the table is asked, so a lead byte followed
    // by ASCII, a line break or NUL is rejected here.
    if (lead < 0xA1 || lead > 0xF7 || trail < 0xA1 || trail > 0xFE) return false;
    if (!valid()) return true;  // without the table, the byte ranges are all there is to go by
    char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    char* input = pair;
    size_t inputLeft = sizeof pair;
    // Room enough for one character: GB2312 characters take at most three bytes in UTF-8.
    char output[8];
    char* out = output;
    size_t outputLeft = sizeof output;
    // Puts the shared converter back into its initial state, so that a pair that failed earlier
    // cannot affect this one.
    iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
    // iconv returns -1 for a pair it cannot convert, and that is the whole test; the converted
    // output is thrown away.
    return iconv(m_converter, &input, &inputLeft, &out, &outputLeft) != static_cast<size_t>(-1);
  }

 private:
  bool valid() const { return m_converter != reinterpret_cast<iconv_t>(-1); }
  iconv_t m_converter;
};

QString hexPair(unsigned char lead, unsigned char trail) {
  // Two upper-case hex digits for each byte, padded with zero: 0xB0 and 0x0D give "B0 0D".
  return QStringLiteral("%1 %2")
      .arg(lead, 2, 16, QLatin1Char('0'))
      .arg(trail, 2, 16, QLatin1Char('0'))
      .toUpper();
}

QStringList byteProblems(const QByteArray& bytes) {
  // Opened on the first call and shared by the later ones.
  static const Gb2312Table gb2312;
  QStringList problems;
  if (bytes.startsWith("\xEF\xBB\xBF")) problems.append(QStringLiteral("starts with a byte-order mark"));
  int line = 1;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // Past the end a NUL stands in, so a final CR counts as a lone one and a final lead byte as
    // half a pair.
    const auto next = static_cast<unsigned char>(i + 1 < bytes.size() ? bytes[i + 1] : '\0');
    const QString where = QStringLiteral("line %1: ").arg(line);
    if (byte == '\r' && next == '\n') {
      // Steps over the LF as well, which would otherwise be reported as a lone LF and counted as
      // another line.
      ++line, ++i;
    } else if (byte == '\r' || byte == '\n') {
      problems.append(where + (byte == '\r' ? QStringLiteral("a lone CR") : QStringLiteral("a lone LF")) +
                      QStringLiteral("; lines end with CR LF"));
      // A lone break also counts as a line end, which keeps the line numbers of later problems in
      // step with what an editor shows.
      ++line;
    } else if (byte == '\t') {
      problems.append(where + QStringLiteral("a tab"));
    } else if (byte == '\0') {
      problems.append(where + QStringLiteral("a NUL byte"));
    } else if (byte < 0x20 || byte == 0x7F) {
      problems.append(where + QStringLiteral("control byte %1").arg(byte));
    } else if (byte >= 0x80) {
      if (!gb2312.holds(byte, next)) {
        problems.append(where + QStringLiteral("bytes %1 are no GB2312 character").arg(hexPair(byte, next)));
      }
      // GBK trail bytes start at 0x40. A smaller byte is left for the next round: in B0 0D 0A the
      // pair "B0 0D" is reported, and the CR LF is still seen and counted.
      if (next >= 0x40) ++i;  // the second byte of the pair
    }
  }
  // Empty bytes get this problem too.
  if (!bytes.endsWith("\r\n")) problems.append(QStringLiteral("the last line does not end with CR LF"));
  return problems;
}

// How an item opens, and which of its lines are titles rather than verse or prose.
enum class Opening {
  IntroductionAndEmptyLine,  // a line of introduction, then an empty line
  Introduction,              // a line of introduction, the text right after it
  Poems,                     // titled poems, "其一" first
  Lessons,                   // introduction and empty line, then titled lessons
  BracketTitles,             // groups under titles in square brackets, indented with ASCII spaces
};

struct Layout {
  const char* name;
  Opening opening;
};

// Looked up by exact name; a name without a row here is reported as no prophecy text.
const Layout kLayouts[] = {
    {"QIANKUN", Opening::IntroductionAndEmptyLine},
    {"CHANG", Opening::IntroductionAndEmptyLine},
    {"SHAOBING", Opening::IntroductionAndEmptyLine},
    {"MEIHUA", Opening::Poems},
    {"TOUTIAN", Opening::Introduction},
    {"MAQIANKE", Opening::Lessons},
    {"ZAZHAN", Opening::BracketTitles},
};

constexpr int kLessons = 14;
constexpr int kBracketTitles = 18;
const QString kFirstBracketTitle = QStringLiteral("[风占]");
const QString kVerseIndent = QStringLiteral("\u3000\u3000");

// Why a line is no line of verse or prose indented by two ideographic spaces, or an empty text.
QString indentFault(const QString& line) {
  // Cut before the prefix is known to be there; the result is used only once the tests below have
  // settled that.
  const QString text = line.mid(kVerseIndent.size());
  if (line.startsWith(u' ')) {
    return QStringLiteral("is indented with ASCII spaces; indent with two ideographic spaces");
  }
  // Two ideographic spaces with nothing after them fail here as well, so text has a first and a
  // last character further down.
  if (!line.startsWith(kVerseIndent) || text.isEmpty()) {
    return QStringLiteral("is not indented by two ideographic spaces");
  }
  // isSpace also holds for the ideographic space, so a third one is caught.
  if (text.front().isSpace()) return QStringLiteral("is indented by more than two ideographic spaces");
  if (text.back().isSpace()) return QStringLiteral("ends with a space");
  return {};
}

// The title of poem or lesson k: "其三", "第三课".
QString titleOf(Opening opening, int k) {
  return opening == Opening::Poems ? QStringLiteral("其%1").arg(chineseNumeral(k))
                                   : QStringLiteral("第%1课").arg(chineseNumeral(k));
}

bool isSignRow(const QString& line) {
  // Both signs are single UTF-16 units, so a size of six means six signs.
  return line.size() == 6 &&
         std::all_of(line.begin(), line.end(), [](QChar ch) { return ch == u'○' || ch == u'●'; });
}

// A lesson's title is followed by its row of six signs and its grade.
bool takeLessonHead(LineReader& lines) {
  // Takes the title, which the caller has already matched. The row and the grade are taken only
  // after they pass, so a problem is reported while the reader still stands at the bad line.
  lines.take();
  if (!isSignRow(lines.peek())) {
    lines.problem(QStringLiteral("expected a row of six signs ○ and ●, found %1").arg(lines.found()));
    return false;
  }
  lines.take();
  if (!isGrade(lines.peek())) {
    lines.problem(
        QStringLiteral("expected the lesson's grade (such as “上上”), found %1").arg(lines.found()));
    return false;
  }
  lines.take();
  return true;
}

// The introduction, and after it an empty line or not.
bool takeIntroduction(Opening opening, LineReader& lines) {
  if (lines.peek().isEmpty() || hasOuterSpace(lines.peek())) {
    lines.problem(
        QStringLiteral("expected a line of introduction, not indented, found %1").arg(lines.found()));
    return false;
  }
  lines.take();
  if (opening == Opening::Introduction) {
    // Only peeked at: this line is the first of the text and is left for checkIndentedLines.
    if (!lines.peek().isEmpty()) return true;
    lines.problem(QStringLiteral("the text follows the introduction without an empty line"));
    return false;
  }
  return lines.takeEmpty();
}

// Lines indented by two ideographic spaces, empty lines between them, and the titles of poems or
// lessons where the item has them.
void checkIndentedLines(Opening opening, LineReader& lines) {
  const bool titled = opening == Opening::Poems || opening == Opening::Lessons;
  // Titles accepted so far; only number titles + 1 is recognised next. If "其三" follows "其一",
  // titles is 1, the line is not "其二" and has no indent, so it is reported and the count stays at
  // 1.
  int titles = 0;
  int titleLine = 0;  // of the last title that has no lines under it yet
  while (!lines.atEnd()) {
    const QString line = lines.peek();
    if (line.isEmpty()) {
      // titleLine stays set, so a title followed only by empty lines is still reported.
      lines.take();
    } else if (titled && line == titleOf(opening, titles + 1)) {
      if (titleLine > 0) lines.problemAtLine(titleLine, QStringLiteral("the title has no lines under it"));
      // Read before the title is taken, while the reader still stands on it.
      titleLine = lines.lineNo();
      ++titles;
      // Returning here skips the closing checks, so a broken lesson head does not also bring a
      // complaint about the number of lessons.
      if (opening == Opening::Lessons && !takeLessonHead(lines)) return;
      // A lesson's title has already been taken by takeLessonHead.
      if (opening == Opening::Poems) lines.take();
    } else if (const QString fault = indentFault(line); !fault.isEmpty()) {
      const QString title =
          titled ? QStringLiteral(" or the title “%1”").arg(titleOf(opening, titles + 1)) : QString();
      lines.problem(QStringLiteral("expected a line indented by two ideographic spaces%1; %2 %3")
                        .arg(title, quote(line), fault));
      // The faulty line must be taken or the loop would not advance. It does not count as a line
      // under the title.
      lines.take();
    } else if (titled && titles == 0) {
      // The line is well indented but belongs to no poem or lesson yet, so it is not kept as a
      // verse.
      lines.problem(QStringLiteral("expected the title “%1” before the first line").arg(titleOf(opening, 1)));
      lines.take();
    } else {
      lines.takeAsVerse();
      titleLine = 0;
    }
  }
  if (titleLine > 0) lines.problemAtLine(titleLine, QStringLiteral("the title has no lines under it"));
  // Only lessons have a fixed number; poems are merely held to their order.
  if (opening == Opening::Lessons && titles != kLessons) {
    lines.textProblem(QStringLiteral("has %1 lessons; expected %2").arg(titles).arg(kLessons));
  }
}

bool isBracketTitle(const QString& line) {
  // At least one character between the brackets, and no space or further bracket among them: "[]"
  // and "[风 占]" both fail.
  static const QRegularExpression kTitle(QStringLiteral("^\\[[^\\[\\]\\s]+\\]$"));
  return kTitle.match(line).hasMatch();
}

bool isSpaceIndented(const QString& line) {
  qsizetype indent = 0;
  while (indent < line.size() && line[indent] == u' ') ++indent;
  const QString text = line.mid(indent);
  // One ASCII space is enough and the depth is free, but a line of spaces alone is refused.
  return indent > 0 && !text.isEmpty() && !hasOuterSpace(text);
}

// Eighteen distinct titles in square brackets, "[风占]" first, each with lines indented by ASCII
// spaces under it.
void checkBracketTitles(LineReader& lines) {
  // Only peeked at, so the loop below still counts the line. An empty line at the very top is
  // reported here, though the loop passes over empty lines.
  if (lines.peek() != kFirstBracketTitle) {
    lines.problem(
        QStringLiteral("expected the first title “%1”, found %2").arg(kFirstBracketTitle, lines.found()));
  }
  QStringList titles;
  int titleLine = 0;
  while (!lines.atEnd()) {
    const QString line = lines.peek();
    if (line.isEmpty()) {
      lines.take();
    } else if (isBracketTitle(line)) {
      if (titleLine > 0) lines.problemAtLine(titleLine, QStringLiteral("the title has no lines under it"));
      if (titles.contains(line)) {
        lines.problem(QStringLiteral("the title %1 comes a second time").arg(quote(line)));
      }
      // A repeated title is counted too: eighteen titles with one repeat give the repeat as a
      // problem, but no wrong count.
      titles.append(line);
      titleLine = lines.lineNo();
      lines.take();
    } else if (isSpaceIndented(line) && !titles.isEmpty()) {
      lines.takeAsVerse();
      titleLine = 0;
    } else {
      lines.problem(
          QStringLiteral("expected a title in square brackets or a line under it indented with ASCII "
                         "spaces, found %1")
              .arg(quote(line)));
      lines.take();
    }
  }
  if (titleLine > 0) lines.problemAtLine(titleLine, QStringLiteral("the title has no lines under it"));
  if (titles.size() != kBracketTitles) {
    lines.textProblem(QStringLiteral("has %1 titles; expected %2").arg(titles.size()).arg(kBracketTitles));
  }
}

}  // namespace

ShapeReport checkProphecyLayout(const QByteArray& name, const QList<QByteArray>& lines) {
  ShapeReport report;
  const auto layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                   [&](const Layout& candidate) { return name == candidate.name; });
  if (layout == std::end(kLayouts)) {
    report.problems.append(QStringLiteral("item %1: not a prophecy text").arg(QString::fromLatin1(name)));
    return report;
  }
  QStringList text;
  // Decoded first, so that sizes and indents below count characters rather than GBK bytes.
  for (const QByteArray& line : lines) text.append(fromGbk(line));
  LineReader reader(QStringLiteral("item %1").arg(QString::fromLatin1(name)), text, true, report);
  switch (layout->opening) {
    case Opening::BracketTitles: checkBracketTitles(reader); break;
    case Opening::Poems:
      // The loop in checkIndentedLines skips empty lines, so one before the first title is noticed
      // only here.
      if (reader.peek() != titleOf(Opening::Poems, 1)) {
        reader.problem(QStringLiteral("expected the first title “%1”, found %2")
                           .arg(titleOf(Opening::Poems, 1), reader.found()));
      }
      checkIndentedLines(layout->opening, reader);
      break;
    default:
      // If the introduction fails, the rest is not read and the item yields no verses.
      if (takeIntroduction(layout->opening, reader)) checkIndentedLines(layout->opening, reader);
  }
  return report;
}

QStringList checkTextItemBytes(const TextItemFacts& facts, const QByteArray& bytes,
                               const QList<QByteArray>& lines) {
  QStringList problems;
  if (bytes.size() != facts.bytes) {
    problems.append(QStringLiteral("has %1 bytes; expected %2").arg(bytes.size()).arg(facts.bytes));
  }
  if (lines.size() != facts.lines) {
    problems.append(QStringLiteral("has %1 lines; expected %2").arg(lines.size()).arg(facts.lines));
  }
  // An item without lines counts as having no empty last line.
  const bool lastLineEmpty = !lines.isEmpty() && lines.back().isEmpty();
  if (lastLineEmpty != facts.lastLineEmpty) {
    problems.append(facts.lastLineEmpty ? QStringLiteral("the last line must be empty")
                                        : QStringLiteral("the last line must not be empty"));
  }
  problems += byteProblems(bytes);
  for (QString& problem : problems) {
    problem.prepend(QStringLiteral("item %1: ").arg(QString::fromLatin1(facts.name)));
  }
  return problems;
}
