// The RTF reader: a byte tokenizer over an explicit group stack, so that no input can overflow
// the call stack, building the document one run of equal formatting at a time.

#include "core/platform/Gbk.h"
#include "core/platform/Rtf.h"
#include "core/platform/RtfFormat.h"

#include <QColor>
#include <QHash>
#include <QScopeGuard>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Only the first five bytes count, so "{\rtf1" matches but a file with white space or a byte-order
// mark before the brace does not.
bool looksLikeRtf(const QByteArray& bytes) { return bytes.startsWith("{\\rtf"); }

namespace {

// Deeper groups are read as part of their parent; real files stay far below this.
constexpr int kMaxDepth = 256;
// Numbers are clamped here, far beyond anything meaningful and safe to negate or add to.
constexpr long long kMaxNumber = 1'000'000'000;
// Longer words are cut to one letter more than this for the lookup, and so match no entry.
constexpr int kMaxKeywordLength = 32;
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxUnicodeSkip = 16;

// Turns a \fcharset number into the code page its bytes are decoded with, for example 134 into
// 936. With -1, flushBytes() and fontCodePage() fall back to the document's code page.
int codePageOfCharset(int charset) {
  switch (charset) {
    case 0: return 1252;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return -1;  // the document's \ansicpg
  }
}

// What the bytes of a group are taken for. A nested group inherits it, so everything inside a
// skipped group is skipped too.
enum class Destination { Text, Skip, FontTable, ColorTable };

// Where \af \afs \ab \ai go: to double-byte text unless \rtlch (right-to-left text) or \loch,
// \hich (single-byte text) named another kind of text for them.
enum class AssocTarget { DoubleByte, RightToLeft, SingleByte };

// Character formatting as the file states it; \af \afs \ab \ai apply to \dbch text.
struct CharState {
  // Half-points: 24 is 12 pt. The font stays -1 until currentKey() resolves it, so a \plain before
  // \deff still gets the right font.
  RtfRunFormat run{.halfPoints = kDefaultHalfPoints};  // font -1: the document's \deff
  bool doubleByte = false;
  bool hidden = false;  // \v: text that is not shown
  bool rightToLeft = false;
  AssocTarget assocTarget = AssocTarget::DoubleByte;
  int assocFont = -1;
  int assocHalfPoints = 0;
  // -1 means not stated, which differs from 0: \ab0 must be able to switch off a \b for
  // double-byte text.
  int assocBold = -1;
  int assocItalic = -1;
};

// Everything in here is scoped by braces: "{" copies it and "}" drops the copy. What must outlive
// its group, such as the font table, belongs in Reader instead.
struct GroupState {
  CharState chars;
  Destination destination = Destination::Text;
  int unicodeSkip = 1;
};

struct FontEntry {
  QString name;
  int codePage = -1;
};

// One value for each meaning, not for each spelling: \par, \row and \page share Par, and the
// underline variants share Ul.
enum class Keyword {
  Ansicpg,
  Deff,
  Fonttbl,
  Colortbl,
  SkipDestination,
  F,
  Fcharset,
  Cpg,
  Red,
  Green,
  Blue,
  Plain,
  Pard,
  Par,
  Line,
  Tab,
  Cell,
  B,
  I,
  Ul,
  UlNone,
  Strike,
  Fs,
  Cf,
  Background,
  Loch,
  Hich,
  Dbch,
  Rtlch,
  Ltrch,
  Af,
  Afs,
  Ab,
  Ai,
  Uc,
  U,
  Sect,
  Column,
  V,
  Emdash,
  Endash,
  Bullet,
  Lquote,
  Rquote,
  Ldblquote,
  Rdblquote,
  Emspace,
  Enspace,
  Bin,
};

// Built once, on the first call. The keys are views of string literals, which live as long as the
// program; a key made from a temporary string would dangle.
const std::unordered_map<std::string_view, Keyword>& keywords() {
  static const std::unordered_map<std::string_view, Keyword> keywords = [] {
    std::unordered_map<std::string_view, Keyword> map = {
        {"ansicpg", Keyword::Ansicpg},
        {"deff", Keyword::Deff},
        {"fonttbl", Keyword::Fonttbl},
        {"colortbl", Keyword::Colortbl},
        {"f", Keyword::F},
        {"fcharset", Keyword::Fcharset},
        {"cpg", Keyword::Cpg},
        {"red", Keyword::Red},
        {"green", Keyword::Green},
        {"blue", Keyword::Blue},
        {"plain", Keyword::Plain},
        {"pard", Keyword::Pard},
        {"par", Keyword::Par},
        {"row", Keyword::Par},
        {"page", Keyword::Par},
        {"line", Keyword::Line},
        {"tab", Keyword::Tab},
        {"cell", Keyword::Cell},
        {"b", Keyword::B},
        {"i", Keyword::I},
        {"ul", Keyword::Ul},
        {"uld", Keyword::Ul},
        {"uldb", Keyword::Ul},
        {"uldash", Keyword::Ul},
        {"ulw", Keyword::Ul},
        {"ulwave", Keyword::Ul},
        {"ulth", Keyword::Ul},
        {"ulnone", Keyword::UlNone},
        {"strike", Keyword::Strike},
        {"striked", Keyword::Strike},
        {"fs", Keyword::Fs},
        {"cf", Keyword::Cf},
        {"cb", Keyword::Background},
        {"highlight", Keyword::Background},
        {"chcbpat", Keyword::Background},
        {"loch", Keyword::Loch},
        {"hich", Keyword::Hich},
        {"dbch", Keyword::Dbch},
        {"rtlch", Keyword::Rtlch},
        {"ltrch", Keyword::Ltrch},
        {"sect", Keyword::Sect},
        {"column", Keyword::Column},
        {"v", Keyword::V},
        {"af", Keyword::Af},
        {"afs", Keyword::Afs},
        {"ab", Keyword::Ab},
        {"ai", Keyword::Ai},
        {"uc", Keyword::Uc},
        {"u", Keyword::U},
        {"emdash", Keyword::Emdash},
        {"endash", Keyword::Endash},
        {"bullet", Keyword::Bullet},
        {"lquote", Keyword::Lquote},
        {"rquote", Keyword::Rquote},
        {"ldblquote", Keyword::Ldblquote},
        {"rdblquote", Keyword::Rdblquote},
        {"emspace", Keyword::Emspace},
        {"enspace", Keyword::Enspace},
        {"bin", Keyword::Bin},
    };
    // Groups whose content is no text of the document.
    for (const char* name : {"info",
                             "stylesheet",
                             "pict",
                             "object",
                             "fldinst",
                             "nonshppict",
                             "header",
                             "headerl",
                             "headerr",
                             "headerf",
                             "footer",
                             "footerl",
                             "footerr",
                             "footerf",
                             "footnote",
                             "annotation",
                             "atnid",
                             "atnauthor",
                             "xe",
                             "tc",
                             "themedata",
                             "colorschememapping",
                             "datastore",
                             "latentstyles",
                             "listtable",
                             "listoverridetable",
                             "rsidtbl",
                             "generator",
                             "pgdsctbl",
                             "revtbl",
                             "filetbl",
                             "xmlnstbl",
                             "shpinst",
                             "private",
                             "userprops",
                             "docvar",
                             "template",
                             "ftnsep",
                             "ftnsepc",
                             "aftnsep",
                             "aftnsepc",
                             "fchars",
                             "lchars",
                             "bkmkstart",
                             "bkmkend",
                             "mmathPr",
                             "wgrffmtfilter",
                             "pgptbl",
                             "objdata"}) {
      // emplace keeps an entry that is already there, so a word listed above would not lose its
      // meaning by also standing in this list.
      map.emplace(name, Keyword::SkipDestination);
    }
    return map;
  }();
  return keywords;
}

// Reads one RTF text once. Control words change the top of the group stack; text passes through
// startText(), which settles breaks and formatting, into the run buffers; flushRun() then inserts
// the run with one format.
class Reader final {
 public:
  Reader(const QByteArray& rtf, QTextDocument& document)
      : m_data(rtf.constData()), m_size(rtf.size()), m_cursor(&document) {
    // Room for the base entry and kMaxDepth groups, so the stack never reallocates while reading.
    m_stack.reserve(kMaxDepth + 1);
    // The base entry stands for "outside every group" and is never popped, so state() is valid
    // even before the first brace.
    m_stack.emplace_back();
  }

  void read() {
    while (m_pos < m_size && !m_finished) {
      const char c = m_data[m_pos++];
      switch (c) {
        case '{': openGroup(); break;
        case '}': closeGroup(); break;
        case '\\': readControl(); break;
        case '\r':
        case '\n': break;
        default: textByte(c); break;
      }
    }
    // A truncated file ends without closing its groups; this keeps its last run.
    flushRun();
  }

 private:
  GroupState& state() { return m_stack.back(); }

  void openGroup() {
    m_skipRemaining = 0;
    if (static_cast<int>(m_stack.size()) > kMaxDepth) {
      // Groups too deep are only counted, so that their closing braces pair up. With 300 nested
      // groups, 44 are counted here and the first 44 closing braces pop nothing.
      ++m_excessDepth;
      return;
    }
    m_started = true;
    m_stack.push_back(m_stack.back());
  }

  void closeGroup() {
    m_skipRemaining = 0;
    if (m_excessDepth > 0) {
      --m_excessDepth;
      return;
    }
    // Saves an entry that has no ";" before its brace. A skipped group inside an entry, as in
    // "{\f0 {\*\panose 02}Arial;}", has destination Skip here and so does not cut the name short.
    if (state().destination == Destination::FontTable) finishFontEntry();
    if (m_stack.size() > 1) m_stack.pop_back();
    // Closing the outer group ends the reading, and anything after it is ignored. A stray "}"
    // before the first "{" must not do so, hence m_started.
    if (m_stack.size() == 1 && m_started) m_finished = true;
  }

  // After the backslash: a control word with its number, \'hh or a control symbol.
  void readControl() {
    // A backslash as the file's last byte is dropped.
    if (m_pos >= m_size) return;
    const char c = m_data[m_pos];
    if (isLetter(c)) {
      const qsizetype start = m_pos;
      while (m_pos < m_size && isLetter(m_data[m_pos])) ++m_pos;
      // Only the view is cut; m_pos has already passed the whole word, so the rest of a long word
      // never shows up as text.
      const std::string_view word(m_data + start, std::min<qsizetype>(m_pos - start, kMaxKeywordLength + 1));
      bool hasNumber = false;
      long long number = 0;
      bool negative = false;
      // A minus belongs to the number only when a digit follows; otherwise it stays in the input
      // and is read as text.
      if (m_pos + 1 < m_size && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
      }
      while (m_pos < m_size && isDigit(m_data[m_pos])) {
        hasNumber = true;
        // Clamping at each digit keeps the product within long long and the result, negated or
        // not, within int, however many digits the file has.
        number = std::min(kMaxNumber, number * 10 + (m_data[m_pos] - '0'));
        ++m_pos;
      }
      // One space ends the control word and is not text; a second one is.
      if (m_pos < m_size && m_data[m_pos] == ' ') ++m_pos;
      controlWord(word, hasNumber, static_cast<int>(negative ? -number : number));
      return;
    }
    ++m_pos;
    if (c == '\'') {
      int value = 0;
      int digits = 0;
      // Takes one or two hex digits: \'d6 gives 13 * 16 + 6 = 214. With none, nothing is added and
      // reading goes on at the next byte.
      while (digits < 2 && m_pos < m_size && hexValue(m_data[m_pos]) >= 0) {
        value = value * 16 + hexValue(m_data[m_pos++]);
        ++digits;
      }
      // Goes in as a raw byte, not as a character, so that \'d6\'d0 collects in m_runBytes and is
      // decoded there as one GBK character.
      if (digits > 0) textByte(static_cast<char>(value));
      return;
    }
    controlSymbol(c);
  }

  // A control word or symbol after \uN counts as one of the fallback characters skipped.
  bool skippedAsFallback() {
    if (m_skipRemaining <= 0) return false;
    --m_skipRemaining;
    return true;
  }

  void controlSymbol(char c) {
    // The three escaped characters are left out because textByte() does the fallback counting for
    // them.
    if (c != '\\' && c != '{' && c != '}' && skippedAsFallback()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}': textByte(c); break;
      // The destination word after \* then meets Skip and does nothing, so the group is dropped
      // whether or not its word is known.
      case '*': state().destination = Destination::Skip; break;
      case '~': specialChar(0x00A0); break;
      case '_': specialChar(0x2011); break;
      case '\r':
      // A backslash before a line break means the same as \par. A CR LF pair gives one break, as
      // read() drops the LF.
      case '\n': paragraph(); break;
      default: break;  // \- \| \: and unknown symbols show nothing
    }
  }

  // The order matters: \bin first, then the fallback count, then the destination, which decides
  // what the word means. Numbers are 0 when the word has none.
  void controlWord(std::string_view word, bool hasNumber, int number) {
    const auto found = keywords().find(word);
    const bool known = found != keywords().end();
    if (known && found->second == Keyword::Bin) {
      // Binary data is skipped wherever it is, so that its bytes are never taken for braces.
      m_pos += std::min<qsizetype>(std::max(number, 0), m_size - m_pos);
      skippedAsFallback();
      return;
    }
    if (skippedAsFallback() || !known) return;
    const Keyword keyword = found->second;
    // For switches: \b and \b1 turn bold on, \b0 turns it off.
    const bool on = !hasNumber || number != 0;
    switch (state().destination) {
      case Destination::Skip: return;
      case Destination::FontTable: fontTableWord(keyword, number); return;
      case Destination::ColorTable: colorTableWord(keyword, number); return;
      case Destination::Text: break;
    }
    CharState& chars = state().chars;
    switch (keyword) {
      // Kept in the reader, not in the group, so the end of a group does not restore it.
      case Keyword::Ansicpg: m_defaultCodePage = number; break;
      case Keyword::Deff: m_defaultFont = number; break;
      case Keyword::Fonttbl:
        state().destination = Destination::FontTable;
        // No entry is open yet; name bytes before the first \f are dropped.
        m_fontDef = -1;
        break;
      case Keyword::Colortbl: state().destination = Destination::ColorTable; break;
      case Keyword::SkipDestination: state().destination = Destination::Skip; break;
      case Keyword::Plain: chars = CharState{}; break;
      case Keyword::Par:
      case Keyword::Sect:
      case Keyword::Column: paragraph(); break;
      case Keyword::V: chars.hidden = on; break;
      case Keyword::Line: specialChar(QChar::LineSeparator); break;
      case Keyword::Tab: specialChar(u'\t'); break;
      // A cell's tab is written only when another cell follows in the row.
      case Keyword::Cell: cellEnd(); break;
      case Keyword::F: chars.run.font = number; break;
      case Keyword::Fs:
        // \fs0 or \fs without a number leaves the size as it was.
        if (number > 0) chars.run.halfPoints = std::min(number, kMaxHalfPoints);
        break;
      case Keyword::B: chars.run.bold = on; break;
      case Keyword::I: chars.run.italic = on; break;
      case Keyword::Ul: chars.run.underline = on; break;
      case Keyword::UlNone: chars.run.underline = false; break;
      case Keyword::Strike: chars.run.strike = on; break;
      // Without a number or with a negative one this is colour 0, automatic.
      case Keyword::Cf: chars.run.foreground = std::max(number, 0); break;
      case Keyword::Background: chars.run.background = std::max(number, 0); break;
      case Keyword::Loch:
      case Keyword::Hich:
        chars.doubleByte = false;
        chars.assocTarget = chars.rightToLeft ? AssocTarget::RightToLeft : AssocTarget::SingleByte;
        break;
      // In "\rtlch\af1\ltrch\loch\af2\dbch\af3" the first \af meets RightToLeft and the second
      // SingleByte, so both are ignored; only \af3 becomes assocFont.
      case Keyword::Dbch:
        chars.doubleByte = true;
        chars.assocTarget = chars.rightToLeft ? AssocTarget::RightToLeft : AssocTarget::DoubleByte;
        break;
      case Keyword::Rtlch:
        chars.rightToLeft = true;
        chars.assocTarget = AssocTarget::RightToLeft;
        break;
      case Keyword::Ltrch:
        chars.rightToLeft = false;
        // Back to the kind of text that \loch, \hich or \dbch last chose, since doubleByte is kept
        // through right-to-left text.
        chars.assocTarget = chars.doubleByte ? AssocTarget::DoubleByte : AssocTarget::SingleByte;
        break;
      case Keyword::Af:
        if (chars.assocTarget == AssocTarget::DoubleByte) chars.assocFont = number;
        break;
      case Keyword::Afs:
        if (chars.assocTarget == AssocTarget::DoubleByte && number > 0) {
          chars.assocHalfPoints = std::min(number, kMaxHalfPoints);
        }
        break;
      case Keyword::Ab:
        if (chars.assocTarget == AssocTarget::DoubleByte) chars.assocBold = on;
        break;
      case Keyword::Ai:
        if (chars.assocTarget == AssocTarget::DoubleByte) chars.assocItalic = on;
        break;
      case Keyword::Uc: state().unicodeSkip = std::clamp(number, 0, kMaxUnicodeSkip); break;
      case Keyword::U: unicodeChar(number); break;
      case Keyword::Emdash: specialChar(0x2014); break;
      case Keyword::Endash: specialChar(0x2013); break;
      case Keyword::Bullet: specialChar(0x2022); break;
      case Keyword::Lquote: specialChar(0x2018); break;
      case Keyword::Rquote: specialChar(0x2019); break;
      case Keyword::Ldblquote: specialChar(0x201C); break;
      case Keyword::Rdblquote: specialChar(0x201D); break;
      case Keyword::Emspace: specialChar(0x2003); break;
      case Keyword::Enspace: specialChar(0x2002); break;
      // \pard lands here because no paragraph formatting is kept; so do words that matter only
      // inside the font or colour table.
      default: break;
    }
  }

  void fontTableWord(Keyword keyword, int number) {
    switch (keyword) {
      case Keyword::F:
        // Closes the entry before, for tables that separate entries without ";". The code page is
        // reset below, so \fcharset and \cpg count only after their \f.
        finishFontEntry();
        m_fontDef = number;
        m_fontDefCodePage = -1;
        break;
      case Keyword::Fcharset: m_fontDefCodePage = codePageOfCharset(number); break;
      case Keyword::Cpg:
        if (number > 0) m_fontDefCodePage = number;
        break;
      case Keyword::U: unicodeChar(number); break;
      case Keyword::SkipDestination: state().destination = Destination::Skip; break;
      default: break;
    }
  }

  void colorTableWord(Keyword keyword, int number) {
    const int component = std::clamp(number, 0, 255);
    switch (keyword) {
      case Keyword::Red:
        m_colorEntry.setRed(component);
        // Tells a stated black, \red0\green0\blue0, from an entry with no components, which means
        // automatic.
        m_colorSet = true;
        break;
      case Keyword::Green:
        m_colorEntry.setGreen(component);
        m_colorSet = true;
        break;
      case Keyword::Blue:
        m_colorEntry.setBlue(component);
        m_colorSet = true;
        break;
      default: break;
    }
  }

  // A raw byte, \'hh or an escaped \ { }: text in the current font's code page.
  void textByte(char c) {
    if (!m_started) return;  // nothing before the outer group is text
    // Checked before the destination, so each byte, \'hh or escaped character counts as one
    // fallback character in a font name as well.
    if (m_skipRemaining > 0) {
      --m_skipRemaining;
      return;
    }
    switch (state().destination) {
      case Destination::Text:
        if (static_cast<unsigned char>(c) < 0x20 || state().chars.hidden) return;
        // Must come before the append: a format change flushes the bytes collected so far, which
        // belong to the earlier font's code page.
        startText();
        m_runBytes.append(c);
        break;
      case Destination::FontTable:
        if (c == ';') {
          finishFontEntry();
        } else if (m_fontDef >= 0) {
          m_fontNameBytes.append(c);
        }
        break;
      case Destination::ColorTable:
        if (c == ';') {
          // The position in the table is the colour number: "{\colortbl;\red255\green0\blue0;}"
          // stores an invalid colour as 0 and red as 1, which \cf1 then finds.
          m_colors.push_back(m_colorSet ? m_colorEntry : QColor());
          m_colorEntry = QColor(0, 0, 0);
          m_colorSet = false;
        }
        break;
      case Destination::Skip: break;
    }
  }

  void unicodeChar(int number) {
    m_skipRemaining = 0;
    // A number out of range is ignored without setting the skip, so its fallback characters are
    // shown instead.
    if (number < -32768 || number > 65535) return;
    QChar unit(static_cast<char16_t>(number < 0 ? number + 65536 : number));
    // Control characters are no text: a save and a reload must give the same text back.
    if (unit == u'\n') unit = QChar::LineSeparator;
    if (unit.unicode() < 0x20 && unit != u'\t') {
      // The character is dropped, but its fallback still has to be skipped or it would appear in
      // its place.
      m_skipRemaining = state().unicodeSkip;
      return;
    }
    if (state().destination == Destination::FontTable) {
      if (m_fontDef < 0) return;
      m_fontName += fromCodePage(m_fontNameBytes, fontCodePage());
      m_fontNameBytes.clear();
      m_fontName += unit;
    } else if (state().destination == Destination::Text) {
      appendChar(unit);
    } else {
      return;
    }
    // Set only once the character was taken; the following bytes, words or symbols then count it
    // down.
    m_skipRemaining = state().unicodeSkip;
  }

  void specialChar(char16_t unit) {
    m_skipRemaining = 0;
    if (state().destination == Destination::Text) appendChar(QChar(unit));
  }

  void appendChar(QChar unit) {
    if (state().chars.hidden) return;
    startText();
    // Bytes still waiting come before this character, so they must be decoded into m_runText
    // first; otherwise the text would change order.
    flushBytes();
    m_runText += unit;
  }

  // A \par ends the paragraph; the next one begins only when text follows, so that the final
  // \par adds none.
  void paragraph() {
    m_skipRemaining = 0;
    if (state().destination != Destination::Text) return;
    // Drops the tab of the row's last cell: "a\cell b\cell\row" gives a, tab, b.
    m_cellEnds = false;
    // Inserts the break of an earlier \par that is still pending. So "A\par\par B" gives three
    // paragraphs, the middle one empty.
    startText();
    flushRun();
    m_paragraphPending = true;
  }

  void cellEnd() {
    m_skipRemaining = 0;
    if (state().destination != Destination::Text) return;
    // Writes the tab of the cell before, if one waits, so that empty cells keep their columns.
    startText();
    m_cellEnds = true;
  }

  // Called before anything is added to a run. The order is fixed: first the pending paragraph
  // break, then the change of format, then the waiting tab, which thus takes the format of the
  // cell it leads to.
  void startText() {
    if (m_paragraphPending) {
      flushRun();
      m_cursor.insertBlock();
      m_paragraphPending = false;
    }
    const RtfRunFormat key = currentKey();
    // Compares effective formats, so braces or repeated words that change nothing do not split a
    // run. The old run must be flushed before the key changes, because flushing reads m_runKey.
    if (key != m_runKey) {
      flushRun();
      m_runKey = key;
    }
    if (m_cellEnds) {
      m_cellEnds = false;
      flushBytes();
      m_runText += u'\t';
    }
  }

  // The format that applies now. In double-byte text the stated \af values override the plain
  // ones: after "\fs21\dbch\afs24" the size is 24 half-points, and after a later \loch it is 21
  // again.
  RtfRunFormat currentKey() const {
    const CharState& chars = m_stack.back().chars;
    RtfRunFormat key = chars.run;
    if (chars.doubleByte) {
      if (chars.assocFont >= 0) key.font = chars.assocFont;
      if (chars.assocHalfPoints > 0) key.halfPoints = chars.assocHalfPoints;
      if (chars.assocBold >= 0) key.bold = chars.assocBold != 0;
      if (chars.assocItalic >= 0) key.italic = chars.assocItalic != 0;
    }
    if (key.font < 0) key.font = m_defaultFont;
    return key;
  }

  // Decodes all waiting bytes at once, so the two halves of a double-byte character must be in the
  // same run. A font that is unknown or has no code page uses the document's.
  void flushBytes() {
    if (m_runBytes.isEmpty()) return;
    const auto font = m_fonts.constFind(m_runKey.font);
    const int codePage =
        font != m_fonts.constEnd() && font->codePage > 0 ? font->codePage : m_defaultCodePage;
    m_runText += fromCodePage(m_runBytes, codePage);
    m_runBytes.clear();
  }

  void flushRun() {
    flushBytes();
    if (m_runText.isEmpty()) return;
    replaceLoneSurrogates(m_runText);
    m_cursor.insertText(m_runText, formatOf(m_runKey));
    m_runText.clear();
  }

  QTextCharFormat formatOf(const RtfRunFormat& key) const {
    QTextCharFormat format;
    const auto font = m_fonts.constFind(key.font);
    if (font != m_fonts.constEnd() && !font->name.isEmpty()) {
      format.setFontFamilies({font->name});
      // Also as a plain string: formats that differ only in a list property share one hash
      // bucket, which makes a file of many fonts load in quadratic time.
      format.setProperty(QTextFormat::FontFamily, font->name);
    }
    // Half-points to points: 21 gives 10.5.
    format.setFontPointSize(key.halfPoints / 2.0);
    format.setFontWeight(key.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(key.italic);
    format.setFontUnderline(key.underline);
    format.setFontStrikeOut(key.strike);
    // An automatic colour sets no property at all, which leaves the choice to whatever paints the
    // document.
    if (const QColor color = colorAt(key.foreground); color.isValid()) format.setForeground(color);
    if (const QColor color = colorAt(key.background); color.isValid()) format.setBackground(color);
    return format;
  }

  // Entry 0 and entries left empty in the table mean "automatic".
  QColor colorAt(int index) const {
    if (index <= 0 || index >= static_cast<int>(m_colors.size())) return {};
    return m_colors[static_cast<size_t>(index)];
  }

  int fontCodePage() const { return m_fontDefCodePage > 0 ? m_fontDefCodePage : m_defaultCodePage; }

  // Called at ";", at the next \f and at the closing brace, whichever comes first; m_fontDef is
  // then -1 and the later calls do nothing.
  void finishFontEntry() {
    if (m_fontDef < 0) return;
    FontEntry entry;
    entry.name = (m_fontName + fromCodePage(m_fontNameBytes, fontCodePage())).trimmed();
    entry.codePage = m_fontDefCodePage;
    // When a font number repeats, a later entry with a name replaces the earlier one, but one
    // without a name does not.
    if (!entry.name.isEmpty() || !m_fonts.contains(m_fontDef)) m_fonts.insert(m_fontDef, entry);
    m_fontName.clear();
    m_fontNameBytes.clear();
    m_fontDef = -1;
  }

  static void replaceLoneSurrogates(QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        // Steps over the low half of a valid pair, which would otherwise look like a lone
        // surrogate on the next turn.
        ++i;
      } else if (text[i].isSurrogate()) {
        text[i] = QChar::ReplacementCharacter;
      }
    }
  }

  static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  static int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // Not owned: the byte array given to the constructor must outlive the reader.
  const char* m_data;
  qsizetype m_size;
  qsizetype m_pos = 0;
  QTextCursor m_cursor;

  std::vector<GroupState> m_stack;
  // Open groups beyond kMaxDepth, which have no entry in m_stack.
  qsizetype m_excessDepth = 0;
  bool m_started = false;
  bool m_finished = false;
  int m_skipRemaining = 0;

  // Used for bytes until \ansicpg states another one.
  int m_defaultCodePage = 1252;
  int m_defaultFont = 0;
  QHash<int, FontEntry> m_fonts;
  // The number of the font entry being read, or -1 between entries.
  int m_fontDef = -1;
  int m_fontDefCodePage = -1;
  QByteArray m_fontNameBytes;
  QString m_fontName;
  std::vector<QColor> m_colors;
  // Starts as black, so components the file leaves out count as 0.
  QColor m_colorEntry{0, 0, 0};
  bool m_colorSet = false;

  // Format of the buffered run. Its initial size of -1 equals no real format, so the first text
  // always sets it.
  RtfRunFormat m_runKey;
  // The run's undecoded tail: these bytes always follow what m_runText holds.
  QByteArray m_runBytes;
  QString m_runText;
  bool m_paragraphPending = false;
  bool m_cellEnds = false;  // a \cell whose tab waits for the row's next cell
};

}  // namespace

void readRtf(const QByteArray& rtf, QTextDocument& document) {
  // The loaded file is one content, not an undo step per run; clearing it leaves undo empty, as
  // loading plain text does.
  const bool undo = document.isUndoRedoEnabled();
  // Switched off before clear(), and restored by the guard below even if something throws.
  document.setUndoRedoEnabled(false);
  const auto undoBack = qScopeGuard([&] { document.setUndoRedoEnabled(undo); });
  document.clear();
  Reader reader(rtf, document);
  // One edit block: outside it every insertion lays its whole paragraph out again.
  QTextCursor block(&document);
  // Edit blocks belong to the document, not to a cursor, so this one also covers what the reader
  // inserts through its own cursor.
  block.beginEditBlock();
  reader.read();
  block.endEditBlock();
}
