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

bool LooksLikeRtf(const QByteArray& bytes) { return bytes.startsWith("{\\rtf"); }

namespace {

// Deeper groups are read as part of their parent; real files stay far below this.
constexpr int kMaxDepth = 256;
// Numbers are clamped here, far beyond anything meaningful and safe to negate or add to.
constexpr long long kMaxNumber = 1'000'000'000;
constexpr int kMaxKeywordLength = 32;
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxUnicodeSkip = 16;

int CodePageOfCharset(int charset) {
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

enum class Destination { Text, Skip, FontTable, ColorTable };

// Where \af \afs \ab \ai go: to double-byte text unless \rtlch (right-to-left text) or \loch,
// \hich (single-byte text) named another kind of text for them.
enum class AssocTarget { DoubleByte, RightToLeft, SingleByte };

// Character formatting as the file states it; \af \afs \ab \ai apply to \dbch text.
struct CharState {
  RtfRunFormat run{.halfPoints = kDefaultHalfPoints};  // font -1: the document's \deff
  bool doubleByte = false;
  bool hidden = false;  // \v: text that is not shown
  bool rightToLeft = false;
  AssocTarget assocTarget = AssocTarget::DoubleByte;
  int assocFont = -1;
  int assocHalfPoints = 0;
  int assocBold = -1;
  int assocItalic = -1;
};

struct GroupState {
  CharState chars;
  Destination destination = Destination::Text;
  int unicodeSkip = 1;
};

struct FontEntry {
  QString name;
  int codePage = -1;
};

enum class Keyword {
  Ansicpg, Deff, Fonttbl, Colortbl, SkipDestination, F, Fcharset, Cpg, Red, Green, Blue,
  Plain, Pard, Par, Line, Tab, Cell, B, I, Ul, UlNone, Strike, Fs, Cf, Background, Loch, Hich,
  Dbch, Rtlch, Ltrch, Af, Afs, Ab, Ai, Uc, U, Sect, Column, Row, V, Emdash, Endash, Bullet, Lquote, Rquote, Ldblquote, Rdblquote,
  Emspace, Enspace, Bin,
};

const std::unordered_map<std::string_view, Keyword>& Keywords() {
  static const std::unordered_map<std::string_view, Keyword> keywords = [] {
    std::unordered_map<std::string_view, Keyword> map = {
        {"ansicpg", Keyword::Ansicpg}, {"deff", Keyword::Deff}, {"fonttbl", Keyword::Fonttbl},
        {"colortbl", Keyword::Colortbl}, {"f", Keyword::F}, {"fcharset", Keyword::Fcharset},
        {"cpg", Keyword::Cpg}, {"red", Keyword::Red}, {"green", Keyword::Green},
        {"blue", Keyword::Blue}, {"plain", Keyword::Plain}, {"pard", Keyword::Pard},
        {"par", Keyword::Par}, {"row", Keyword::Par}, {"page", Keyword::Par},
        {"line", Keyword::Line}, {"tab", Keyword::Tab}, {"cell", Keyword::Cell},
        {"b", Keyword::B}, {"i", Keyword::I}, {"ul", Keyword::Ul}, {"uld", Keyword::Ul},
        {"uldb", Keyword::Ul}, {"uldash", Keyword::Ul}, {"ulw", Keyword::Ul},
        {"ulwave", Keyword::Ul}, {"ulth", Keyword::Ul}, {"ulnone", Keyword::UlNone},
        {"strike", Keyword::Strike}, {"striked", Keyword::Strike}, {"fs", Keyword::Fs},
        {"cf", Keyword::Cf}, {"cb", Keyword::Background}, {"highlight", Keyword::Background},
        {"chcbpat", Keyword::Background}, {"loch", Keyword::Loch}, {"hich", Keyword::Hich},
        {"dbch", Keyword::Dbch}, {"rtlch", Keyword::Rtlch}, {"ltrch", Keyword::Ltrch},
        {"sect", Keyword::Sect}, {"column", Keyword::Column}, {"row", Keyword::Row}, {"v", Keyword::V},
        {"af", Keyword::Af}, {"afs", Keyword::Afs}, {"ab", Keyword::Ab},
        {"ai", Keyword::Ai}, {"uc", Keyword::Uc}, {"u", Keyword::U}, {"emdash", Keyword::Emdash},
        {"endash", Keyword::Endash}, {"bullet", Keyword::Bullet}, {"lquote", Keyword::Lquote},
        {"rquote", Keyword::Rquote}, {"ldblquote", Keyword::Ldblquote},
        {"rdblquote", Keyword::Rdblquote}, {"emspace", Keyword::Emspace},
        {"enspace", Keyword::Enspace}, {"bin", Keyword::Bin},
    };
    // Groups whose content is no text of the document.
    for (const char* name :
         {"info", "stylesheet", "pict", "object", "fldinst", "nonshppict", "header", "headerl",
          "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote",
          "annotation", "atnid", "atnauthor", "xe", "tc", "themedata", "colorschememapping",
          "datastore", "latentstyles", "listtable", "listoverridetable", "rsidtbl", "generator",
          "pgdsctbl", "revtbl", "filetbl", "xmlnstbl", "shpinst", "private", "userprops",
          "docvar", "template", "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "fchars", "lchars",
          "bkmkstart", "bkmkend", "mmathPr", "wgrffmtfilter", "pgptbl", "objdata"}) {
      map.emplace(name, Keyword::SkipDestination);
    }
    return map;
  }();
  return keywords;
}

class Reader final {
 public:
  Reader(const QByteArray& rtf, QTextDocument& document)
      : data_(rtf.constData()), size_(rtf.size()), cursor_(&document) {
    stack_.reserve(kMaxDepth + 1);
    stack_.emplace_back();
  }

  void read() {
    while (pos_ < size_ && !finished_) {
      const char c = data_[pos_++];
      switch (c) {
        case '{': openGroup(); break;
        case '}': closeGroup(); break;
        case '\\': readControl(); break;
        case '\r':
        case '\n': break;
        default: textByte(c); break;
      }
    }
    flushRun();
  }

 private:
  GroupState& state() { return stack_.back(); }

  void openGroup() {
    skipRemaining_ = 0;
    if (static_cast<int>(stack_.size()) > kMaxDepth) {
      ++excessDepth_;
      return;
    }
    started_ = true;
    stack_.push_back(stack_.back());
  }

  void closeGroup() {
    skipRemaining_ = 0;
    if (excessDepth_ > 0) {
      --excessDepth_;
      return;
    }
    if (state().destination == Destination::FontTable) finishFontEntry();
    if (stack_.size() > 1) stack_.pop_back();
    if (stack_.size() == 1 && started_) finished_ = true;
  }

  // After the backslash: a control word with its number, \'hh or a control symbol.
  void readControl() {
    if (pos_ >= size_) return;
    const char c = data_[pos_];
    if (IsLetter(c)) {
      const qsizetype start = pos_;
      while (pos_ < size_ && IsLetter(data_[pos_])) ++pos_;
      const std::string_view word(data_ + start, std::min<qsizetype>(pos_ - start, kMaxKeywordLength + 1));
      bool hasNumber = false;
      long long number = 0;
      bool negative = false;
      if (pos_ + 1 < size_ && data_[pos_] == '-' && IsDigit(data_[pos_ + 1])) {
        negative = true;
        ++pos_;
      }
      while (pos_ < size_ && IsDigit(data_[pos_])) {
        hasNumber = true;
        number = std::min(kMaxNumber, number * 10 + (data_[pos_] - '0'));
        ++pos_;
      }
      if (pos_ < size_ && data_[pos_] == ' ') ++pos_;
      controlWord(word, hasNumber, static_cast<int>(negative ? -number : number));
      return;
    }
    ++pos_;
    if (c == '\'') {
      int value = 0;
      int digits = 0;
      while (digits < 2 && pos_ < size_ && HexValue(data_[pos_]) >= 0) {
        value = value * 16 + HexValue(data_[pos_++]);
        ++digits;
      }
      if (digits > 0) textByte(static_cast<char>(value));
      return;
    }
    controlSymbol(c);
  }

  // A control word or symbol after \uN counts as one of the fallback characters skipped.
  bool skippedAsFallback() {
    if (skipRemaining_ <= 0) return false;
    --skipRemaining_;
    return true;
  }

  void controlSymbol(char c) {
    if (c != '\\' && c != '{' && c != '}' && skippedAsFallback()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}': textByte(c); break;
      case '*': state().destination = Destination::Skip; break;
      case '~': specialChar(0x00A0); break;
      case '_': specialChar(0x2011); break;
      case '\r':
      case '\n': paragraph(); break;
      default: break;  // \- \| \: and unknown symbols show nothing
    }
  }

  void controlWord(std::string_view word, bool hasNumber, int number) {
    const auto found = Keywords().find(word);
    const bool known = found != Keywords().end();
    if (known && found->second == Keyword::Bin) {
      // Binary data is skipped wherever it is, so that its bytes are never taken for braces.
      pos_ += std::min<qsizetype>(std::max(number, 0), size_ - pos_);
      skippedAsFallback();
      return;
    }
    if (skippedAsFallback() || !known) return;
    const Keyword keyword = found->second;
    const bool on = !hasNumber || number != 0;
    switch (state().destination) {
      case Destination::Skip: return;
      case Destination::FontTable: fontTableWord(keyword, number); return;
      case Destination::ColorTable: colorTableWord(keyword, number); return;
      case Destination::Text: break;
    }
    CharState& chars = state().chars;
    switch (keyword) {
      case Keyword::Ansicpg: defaultCodePage_ = number; break;
      case Keyword::Deff: defaultFont_ = number; break;
      case Keyword::Fonttbl: state().destination = Destination::FontTable; fontDef_ = -1; break;
      case Keyword::Colortbl: state().destination = Destination::ColorTable; break;
      case Keyword::SkipDestination: state().destination = Destination::Skip; break;
      case Keyword::Plain: chars = CharState{}; break;
      case Keyword::Par:
      case Keyword::Sect:
      case Keyword::Column: paragraph(); break;
      case Keyword::Row: cellEnds_ = false; paragraph(); break;
      case Keyword::V: chars.hidden = on; break;
      case Keyword::Line: specialChar(QChar::LineSeparator); break;
      case Keyword::Tab: specialChar(u'\t'); break;
      // A cell's tab is written only when another cell follows in the row.
      case Keyword::Cell: cellEnd(); break;
      case Keyword::F: chars.run.font = number; break;
      case Keyword::Fs: if (number > 0) chars.run.halfPoints = std::min(number, kMaxHalfPoints); break;
      case Keyword::B: chars.run.bold = on; break;
      case Keyword::I: chars.run.italic = on; break;
      case Keyword::Ul: chars.run.underline = on; break;
      case Keyword::UlNone: chars.run.underline = false; break;
      case Keyword::Strike: chars.run.strike = on; break;
      case Keyword::Cf: chars.run.foreground = std::max(number, 0); break;
      case Keyword::Background: chars.run.background = std::max(number, 0); break;
      case Keyword::Loch:
      case Keyword::Hich:
        chars.doubleByte = false;
        chars.assocTarget = chars.rightToLeft ? AssocTarget::RightToLeft : AssocTarget::SingleByte;
        break;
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
        chars.assocTarget = chars.doubleByte ? AssocTarget::DoubleByte : AssocTarget::SingleByte;
        break;
      case Keyword::Af: if (chars.assocTarget == AssocTarget::DoubleByte) chars.assocFont = number; break;
      case Keyword::Afs:
        if (chars.assocTarget == AssocTarget::DoubleByte && number > 0) {
          chars.assocHalfPoints = std::min(number, kMaxHalfPoints);
        }
        break;
      case Keyword::Ab: if (chars.assocTarget == AssocTarget::DoubleByte) chars.assocBold = on; break;
      case Keyword::Ai: if (chars.assocTarget == AssocTarget::DoubleByte) chars.assocItalic = on; break;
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
      default: break;
    }
  }

  void fontTableWord(Keyword keyword, int number) {
    switch (keyword) {
      case Keyword::F:
        finishFontEntry();
        fontDef_ = number;
        fontDefCodePage_ = -1;
        break;
      case Keyword::Fcharset: fontDefCodePage_ = CodePageOfCharset(number); break;
      case Keyword::Cpg: if (number > 0) fontDefCodePage_ = number; break;
      case Keyword::U: unicodeChar(number); break;
      case Keyword::SkipDestination: state().destination = Destination::Skip; break;
      default: break;
    }
  }

  void colorTableWord(Keyword keyword, int number) {
    const int component = std::clamp(number, 0, 255);
    switch (keyword) {
      case Keyword::Red: colorEntry_.setRed(component); colorSet_ = true; break;
      case Keyword::Green: colorEntry_.setGreen(component); colorSet_ = true; break;
      case Keyword::Blue: colorEntry_.setBlue(component); colorSet_ = true; break;
      default: break;
    }
  }

  // A raw byte, \'hh or an escaped \ { }: text in the current font's code page.
  void textByte(char c) {
    if (!started_) return;  // nothing before the outer group is text
    if (skipRemaining_ > 0) {
      --skipRemaining_;
      return;
    }
    switch (state().destination) {
      case Destination::Text:
        if (static_cast<unsigned char>(c) < 0x20 || state().chars.hidden) return;
        startText();
        runBytes_.append(c);
        break;
      case Destination::FontTable:
        if (c == ';') {
          finishFontEntry();
        } else if (fontDef_ >= 0) {
          fontNameBytes_.append(c);
        }
        break;
      case Destination::ColorTable:
        if (c == ';') {
          colors_.push_back(colorSet_ ? colorEntry_ : QColor());
          colorEntry_ = QColor(0, 0, 0);
          colorSet_ = false;
        }
        break;
      case Destination::Skip: break;
    }
  }

  void unicodeChar(int number) {
    skipRemaining_ = 0;
    if (number < -32768 || number > 65535) return;
    QChar unit(static_cast<char16_t>(number < 0 ? number + 65536 : number));
    // Control characters are no text: a save and a reload must give the same text back.
    if (unit == u'\n') unit = QChar::LineSeparator;
    if (unit.unicode() < 0x20 && unit != u'\t') {
      skipRemaining_ = state().unicodeSkip;
      return;
    }
    if (state().destination == Destination::FontTable) {
      if (fontDef_ < 0) return;
      fontName_ += FromCodePage(fontNameBytes_, fontCodePage());
      fontNameBytes_.clear();
      fontName_ += unit;
    } else if (state().destination == Destination::Text) {
      appendChar(unit);
    } else {
      return;
    }
    skipRemaining_ = state().unicodeSkip;
  }

  void specialChar(char16_t unit) {
    skipRemaining_ = 0;
    if (state().destination == Destination::Text) appendChar(QChar(unit));
  }

  void appendChar(QChar unit) {
    if (state().chars.hidden) return;
    startText();
    flushBytes();
    runText_ += unit;
  }

  // A \par ends the paragraph; the next one begins only when text follows, so that the final
  // \par adds none.
  void paragraph() {
    skipRemaining_ = 0;
    if (state().destination != Destination::Text) return;
    cellEnds_ = false;
    startText();
    flushRun();
    paragraphPending_ = true;
  }

  void cellEnd() {
    skipRemaining_ = 0;
    if (state().destination != Destination::Text) return;
    startText();
    cellEnds_ = true;
  }

  void startText() {
    if (paragraphPending_) {
      flushRun();
      cursor_.insertBlock();
      paragraphPending_ = false;
    }
    const RtfRunFormat key = currentKey();
    if (key != runKey_) {
      flushRun();
      runKey_ = key;
    }
    if (cellEnds_) {
      cellEnds_ = false;
      flushBytes();
      runText_ += u'\t';
    }
  }

  RtfRunFormat currentKey() const {
    const CharState& chars = stack_.back().chars;
    RtfRunFormat key = chars.run;
    if (chars.doubleByte) {
      if (chars.assocFont >= 0) key.font = chars.assocFont;
      if (chars.assocHalfPoints > 0) key.halfPoints = chars.assocHalfPoints;
      if (chars.assocBold >= 0) key.bold = chars.assocBold != 0;
      if (chars.assocItalic >= 0) key.italic = chars.assocItalic != 0;
    }
    if (key.font < 0) key.font = defaultFont_;
    return key;
  }

  void flushBytes() {
    if (runBytes_.isEmpty()) return;
    const auto font = fonts_.constFind(runKey_.font);
    const int codePage = font != fonts_.constEnd() && font->codePage > 0 ? font->codePage : defaultCodePage_;
    runText_ += FromCodePage(runBytes_, codePage);
    runBytes_.clear();
  }

  void flushRun() {
    flushBytes();
    if (runText_.isEmpty()) return;
    ReplaceLoneSurrogates(runText_);
    cursor_.insertText(runText_, formatOf(runKey_));
    runText_.clear();
  }

  QTextCharFormat formatOf(const RtfRunFormat& key) const {
    QTextCharFormat format;
    const auto font = fonts_.constFind(key.font);
    if (font != fonts_.constEnd() && !font->name.isEmpty()) {
      format.setFontFamilies({font->name});
      // Also as a plain string: formats that differ only in a list property share one hash
      // bucket, which makes a file of many fonts load in quadratic time.
      format.setProperty(QTextFormat::FontFamily, font->name);
    }
    format.setFontPointSize(key.halfPoints / 2.0);
    format.setFontWeight(key.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(key.italic);
    format.setFontUnderline(key.underline);
    format.setFontStrikeOut(key.strike);
    if (const QColor color = colorAt(key.foreground); color.isValid()) format.setForeground(color);
    if (const QColor color = colorAt(key.background); color.isValid()) format.setBackground(color);
    return format;
  }

  // Entry 0 and entries left empty in the table mean "automatic".
  QColor colorAt(int index) const {
    if (index <= 0 || index >= static_cast<int>(colors_.size())) return {};
    return colors_[static_cast<size_t>(index)];
  }

  int fontCodePage() const { return fontDefCodePage_ > 0 ? fontDefCodePage_ : defaultCodePage_; }

  void finishFontEntry() {
    if (fontDef_ < 0) return;
    FontEntry entry;
    entry.name = (fontName_ + FromCodePage(fontNameBytes_, fontCodePage())).trimmed();
    entry.codePage = fontDefCodePage_;
    if (!entry.name.isEmpty() || !fonts_.contains(fontDef_)) fonts_.insert(fontDef_, entry);
    fontName_.clear();
    fontNameBytes_.clear();
    fontDef_ = -1;
  }

  static void ReplaceLoneSurrogates(QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        ++i;
      } else if (text[i].isSurrogate()) {
        text[i] = QChar::ReplacementCharacter;
      }
    }
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  const char* data_;
  qsizetype size_;
  qsizetype pos_ = 0;
  QTextCursor cursor_;

  std::vector<GroupState> stack_;
  qsizetype excessDepth_ = 0;
  bool started_ = false;
  bool finished_ = false;
  int skipRemaining_ = 0;

  int defaultCodePage_ = 1252;
  int defaultFont_ = 0;
  QHash<int, FontEntry> fonts_;
  int fontDef_ = -1;
  int fontDefCodePage_ = -1;
  QByteArray fontNameBytes_;
  QString fontName_;
  std::vector<QColor> colors_;
  QColor colorEntry_{0, 0, 0};
  bool colorSet_ = false;

  RtfRunFormat runKey_;
  QByteArray runBytes_;
  QString runText_;
  bool paragraphPending_ = false;
  bool cellEnds_ = false;  // a \cell whose tab waits for the row's next cell
};

}  // namespace

void ReadRtf(const QByteArray& rtf, QTextDocument& document) {
  // The loaded file is one content, not an undo step per run; clearing it leaves undo empty, as
  // loading plain text does.
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  const auto undoBack = qScopeGuard([&] { document.setUndoRedoEnabled(undo); });
  document.clear();
  Reader reader(rtf, document);
  // One edit block: outside it every insertion lays its whole paragraph out again.
  QTextCursor block(&document);
  block.beginEditBlock();
  reader.read();
  block.endEditBlock();
}
