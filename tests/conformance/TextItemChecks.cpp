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
  Gb2312Table() : converter_(iconv_open("UTF-8", "GB2312")) {}
  ~Gb2312Table() {
    if (Valid()) iconv_close(converter_);
  }
  Gb2312Table(const Gb2312Table&) = delete;
  Gb2312Table& operator=(const Gb2312Table&) = delete;

  bool Holds(unsigned char lead, unsigned char trail) const {
    if (lead < 0xA1 || lead > 0xF7 || trail < 0xA1 || trail > 0xFE) return false;
    if (!Valid()) return true;  // without the table, the byte ranges are all there is to go by
    char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    char* input = pair;
    size_t inputLeft = sizeof pair;
    char output[8];
    char* out = output;
    size_t outputLeft = sizeof output;
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    return iconv(converter_, &input, &inputLeft, &out, &outputLeft) != static_cast<size_t>(-1);
  }

 private:
  bool Valid() const { return converter_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t converter_;
};

QString HexPair(unsigned char lead, unsigned char trail) {
  return QStringLiteral("%1 %2")
      .arg(lead, 2, 16, QLatin1Char('0'))
      .arg(trail, 2, 16, QLatin1Char('0'))
      .toUpper();
}

QStringList ByteProblems(const QByteArray& bytes) {
  static const Gb2312Table gb2312;
  QStringList problems;
  if (bytes.startsWith("\xEF\xBB\xBF")) problems.append(QStringLiteral("starts with a byte-order mark"));
  int line = 1;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const auto next = static_cast<unsigned char>(i + 1 < bytes.size() ? bytes[i + 1] : '\0');
    const QString where = QStringLiteral("line %1: ").arg(line);
    if (byte == '\r' && next == '\n') {
      ++line, ++i;
    } else if (byte == '\r' || byte == '\n') {
      problems.append(where + (byte == '\r' ? QStringLiteral("a lone CR") : QStringLiteral("a lone LF")) +
                      QStringLiteral("; lines end with CR LF"));
      ++line;
    } else if (byte == '\t') {
      problems.append(where + QStringLiteral("a tab"));
    } else if (byte == '\0') {
      problems.append(where + QStringLiteral("a NUL byte"));
    } else if (byte < 0x20 || byte == 0x7F) {
      problems.append(where + QStringLiteral("control byte %1").arg(byte));
    } else if (byte >= 0x80) {
      if (!gb2312.Holds(byte, next)) {
        problems.append(where + QStringLiteral("bytes %1 are no GB2312 character").arg(HexPair(byte, next)));
      }
      if (next >= 0x40) ++i;  // the second byte of the pair
    }
  }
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
QString IndentFault(const QString& line) {
  const QString text = line.mid(kVerseIndent.size());
  if (line.startsWith(u' ')) {
    return QStringLiteral("is indented with ASCII spaces; indent with two ideographic spaces");
  }
  if (!line.startsWith(kVerseIndent) || text.isEmpty()) {
    return QStringLiteral("is not indented by two ideographic spaces");
  }
  if (text.front().isSpace()) return QStringLiteral("is indented by more than two ideographic spaces");
  if (text.back().isSpace()) return QStringLiteral("ends with a space");
  return {};
}

// The title of poem or lesson k: "其三", "第三课".
QString TitleOf(Opening opening, int k) {
  return opening == Opening::Poems ? QStringLiteral("其%1").arg(ChineseNumeral(k))
                                   : QStringLiteral("第%1课").arg(ChineseNumeral(k));
}

bool IsSignRow(const QString& line) {
  return line.size() == 6 &&
         std::all_of(line.begin(), line.end(), [](QChar ch) { return ch == u'○' || ch == u'●'; });
}

// A lesson's title is followed by its row of six signs and its grade.
bool TakeLessonHead(LineReader& lines) {
  lines.Take();
  if (!IsSignRow(lines.Peek())) {
    lines.Problem(QStringLiteral("expected a row of six signs ○ and ●, found %1").arg(lines.Found()));
    return false;
  }
  lines.Take();
  if (!IsGrade(lines.Peek())) {
    lines.Problem(
        QStringLiteral("expected the lesson's grade (such as “上上”), found %1").arg(lines.Found()));
    return false;
  }
  lines.Take();
  return true;
}

// The introduction, and after it an empty line or not.
bool TakeIntroduction(Opening opening, LineReader& lines) {
  if (lines.Peek().isEmpty() || HasOuterSpace(lines.Peek())) {
    lines.Problem(
        QStringLiteral("expected a line of introduction, not indented, found %1").arg(lines.Found()));
    return false;
  }
  lines.Take();
  if (opening == Opening::Introduction) {
    if (!lines.Peek().isEmpty()) return true;
    lines.Problem(QStringLiteral("the text follows the introduction without an empty line"));
    return false;
  }
  return lines.TakeEmpty();
}

// Lines indented by two ideographic spaces, empty lines between them, and the titles of poems or
// lessons where the item has them.
void CheckIndentedLines(Opening opening, LineReader& lines) {
  const bool titled = opening == Opening::Poems || opening == Opening::Lessons;
  int titles = 0;
  int titleLine = 0;  // of the last title that has no lines under it yet
  while (!lines.AtEnd()) {
    const QString line = lines.Peek();
    if (line.isEmpty()) {
      lines.Take();
    } else if (titled && line == TitleOf(opening, titles + 1)) {
      if (titleLine > 0) lines.ProblemAtLine(titleLine, QStringLiteral("the title has no lines under it"));
      titleLine = lines.LineNo();
      ++titles;
      if (opening == Opening::Lessons && !TakeLessonHead(lines)) return;
      if (opening == Opening::Poems) lines.Take();
    } else if (const QString fault = IndentFault(line); !fault.isEmpty()) {
      const QString title =
          titled ? QStringLiteral(" or the title “%1”").arg(TitleOf(opening, titles + 1)) : QString();
      lines.Problem(QStringLiteral("expected a line indented by two ideographic spaces%1; %2 %3")
                        .arg(title, Quote(line), fault));
      lines.Take();
    } else if (titled && titles == 0) {
      lines.Problem(QStringLiteral("expected the title “%1” before the first line").arg(TitleOf(opening, 1)));
      lines.Take();
    } else {
      lines.TakeAsVerse();
      titleLine = 0;
    }
  }
  if (titleLine > 0) lines.ProblemAtLine(titleLine, QStringLiteral("the title has no lines under it"));
  if (opening == Opening::Lessons && titles != kLessons) {
    lines.TextProblem(QStringLiteral("has %1 lessons; expected %2").arg(titles).arg(kLessons));
  }
}

bool IsBracketTitle(const QString& line) {
  static const QRegularExpression kTitle(QStringLiteral("^\\[[^\\[\\]\\s]+\\]$"));
  return kTitle.match(line).hasMatch();
}

bool IsSpaceIndented(const QString& line) {
  qsizetype indent = 0;
  while (indent < line.size() && line[indent] == u' ') ++indent;
  const QString text = line.mid(indent);
  return indent > 0 && !text.isEmpty() && !HasOuterSpace(text);
}

// Eighteen distinct titles in square brackets, "[风占]" first, each with lines indented by ASCII
// spaces under it.
void CheckBracketTitles(LineReader& lines) {
  if (lines.Peek() != kFirstBracketTitle) {
    lines.Problem(
        QStringLiteral("expected the first title “%1”, found %2").arg(kFirstBracketTitle, lines.Found()));
  }
  QStringList titles;
  int titleLine = 0;
  while (!lines.AtEnd()) {
    const QString line = lines.Peek();
    if (line.isEmpty()) {
      lines.Take();
    } else if (IsBracketTitle(line)) {
      if (titleLine > 0) lines.ProblemAtLine(titleLine, QStringLiteral("the title has no lines under it"));
      if (titles.contains(line)) {
        lines.Problem(QStringLiteral("the title %1 comes a second time").arg(Quote(line)));
      }
      titles.append(line);
      titleLine = lines.LineNo();
      lines.Take();
    } else if (IsSpaceIndented(line) && !titles.isEmpty()) {
      lines.TakeAsVerse();
      titleLine = 0;
    } else {
      lines.Problem(
          QStringLiteral("expected a title in square brackets or a line under it indented with ASCII "
                         "spaces, found %1")
              .arg(Quote(line)));
      lines.Take();
    }
  }
  if (titleLine > 0) lines.ProblemAtLine(titleLine, QStringLiteral("the title has no lines under it"));
  if (titles.size() != kBracketTitles) {
    lines.TextProblem(QStringLiteral("has %1 titles; expected %2").arg(titles.size()).arg(kBracketTitles));
  }
}

}  // namespace

ShapeReport CheckProphecyLayout(const QByteArray& name, const QList<QByteArray>& lines) {
  ShapeReport report;
  const auto layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                   [&](const Layout& candidate) { return name == candidate.name; });
  if (layout == std::end(kLayouts)) {
    report.problems.append(QStringLiteral("item %1: not a prophecy text").arg(QString::fromLatin1(name)));
    return report;
  }
  QStringList text;
  for (const QByteArray& line : lines) text.append(FromGbk(line));
  LineReader reader(QStringLiteral("item %1").arg(QString::fromLatin1(name)), text, true, report);
  switch (layout->opening) {
    case Opening::BracketTitles:
      CheckBracketTitles(reader);
      break;
    case Opening::Poems:
      if (reader.Peek() != TitleOf(Opening::Poems, 1)) {
        reader.Problem(QStringLiteral("expected the first title “%1”, found %2")
                           .arg(TitleOf(Opening::Poems, 1), reader.Found()));
      }
      CheckIndentedLines(layout->opening, reader);
      break;
    default:
      if (TakeIntroduction(layout->opening, reader)) CheckIndentedLines(layout->opening, reader);
  }
  return report;
}

QStringList CheckTextItemBytes(const TextItemFacts& facts, const QByteArray& bytes,
                               const QList<QByteArray>& lines) {
  QStringList problems;
  if (bytes.size() != facts.bytes) {
    problems.append(QStringLiteral("has %1 bytes; expected %2").arg(bytes.size()).arg(facts.bytes));
  }
  if (lines.size() != facts.lines) {
    problems.append(QStringLiteral("has %1 lines; expected %2").arg(lines.size()).arg(facts.lines));
  }
  const bool lastLineEmpty = !lines.isEmpty() && lines.back().isEmpty();
  if (lastLineEmpty != facts.lastLineEmpty) {
    problems.append(facts.lastLineEmpty ? QStringLiteral("the last line must be empty")
                                        : QStringLiteral("the last line must not be empty"));
  }
  problems += ByteProblems(bytes);
  for (QString& problem : problems) {
    problem.prepend(QStringLiteral("item %1: ").arg(QString::fromLatin1(facts.name)));
  }
  return problems;
}
