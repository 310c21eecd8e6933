// The RTF writer: GBK text for Chinese, \uN for the rest, every run in an explicit font and size
// so that the file looks the same outside the program.

#include "core/platform/Fonts.h"
#include "core/platform/Gbk.h"
#include "core/platform/Rtf.h"
#include "core/platform/RtfFormat.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Written as \fcharset for the fonts marked Chinese; the others get charset 0.
constexpr int kGbkCharset = 134;

struct FontEntry {
  QString family;
  bool chinese = true;
};

// The GBK code of a character (a byte below 0x100, else lead * 256 + trail), or 0 when GBK
// has none that reads back as the same character. Looked up once per character.
unsigned gbkCode(char16_t unit) {
  // Needs a value of its own because 0 is already an answer: the character has no GBK code.
  constexpr unsigned kUnknown = 0xFFFFFFFF;
  // One slot for each UTF-16 unit, so no index can fall outside. Each thread fills its own table,
  // which spares a lock.
  thread_local std::vector<unsigned> codes(0x10000, kUnknown);
  unsigned& code = codes[unit];
  if (code == kUnknown) {
    const QString text(QChar{unit});
    const QByteArray bytes = toGbk(text);
    // Set before the round trip is tested, so that a failure is remembered too and not looked up
    // again.
    code = 0;
    if (fromGbk(bytes) == text) {
      if (bytes.size() == 1) code = static_cast<unsigned char>(bytes[0]);
      // 中 has the bytes D6 D0, so its code is 0xD6 * 256 + 0xD0 = 0xD6D0. Any length but one or
      // two leaves 0.
      if (bytes.size() == 2)
        code = static_cast<unsigned char>(bytes[0]) * 256u + static_cast<unsigned char>(bytes[1]);
    }
  }
  return code;
}

// A font whose family has a non-ASCII name or covers Chinese, Japanese or Korean gets the GBK
// charset; without a font database (no GUI application) every font does.
bool isChineseFamily(const QString& family) {
  for (const QChar c : family) {
    if (c.unicode() >= 0x80) return true;
  }
  // The cast also gives null when there is no application object at all, so the font database is
  // asked only when a GUI application exists.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
  const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
  // A family the database knows nothing about counts as Chinese.
  if (systems.isEmpty()) return true;
  for (const auto system : systems) {
    if (system == QFontDatabase::SimplifiedChinese || system == QFontDatabase::TraditionalChinese ||
        system == QFontDatabase::Japanese || system == QFontDatabase::Korean) {
      return true;
    }
  }
  return false;
}

// The list of families goes before the single family property, and the document's default font
// fills in when both are empty. Only the first family of a list is used.
QString familyOf(const QTextCharFormat& format, const QFont& paneFont) {
  const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
  if (!families.isEmpty() && !families.first().isEmpty()) return families.first();
  const QString family = format.property(QTextFormat::FontFamily).toString();
  return family.isEmpty() ? paneFont.family() : family;
}

// Pixels are taken at 96 to the inch, so 16 pixels give 12 points.
double pointSizeOf(const QTextCharFormat& format, const QFont& paneFont) {
  constexpr double kPointsPerPixel = 72.0 / 96.0;
  if (format.hasProperty(QTextFormat::FontPointSize)) return format.fontPointSize();
  if (format.hasProperty(QTextFormat::FontPixelSize))
    return format.intProperty(QTextFormat::FontPixelSize) * kPointsPerPixel;
  // A QFont sized in pixels reports -1 points, which is why the pixel size is the last resort.
  if (paneFont.pointSizeF() > 0) return paneFont.pointSizeF();
  return paneFont.pixelSize() * kPointsPerPixel;
}

// Serves for one document and one call of write(): the font and colour tables, the running format
// and m_afterWord all build up as the body is written.
class Writer final {
 public:
  explicit Writer(const QTextDocument& document) : m_document(document), m_paneFont(document.defaultFont()) {
    // Comes first so that the default font has index 0, the one \deff0 names. kSongFace is in the
    // table whether or not a run uses it.
    fontIndex(m_paneFont.family());
    fontIndex(kSongFace);
  }

  QByteArray write() {
    // The body is made before the header because formatOf collects the fonts and colours on the
    // way, and the tables that list them must stand ahead of the text.
    QByteArray body;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid()) writeRun(body, formatOf(fragment.charFormat()), fragment.text());
      }
      control(body, "par");
      // The newline ends the control word and readers ignore it as text, so the next paragraph
      // needs no space before its first letter.
      body += '\n';
      m_afterWord = false;
    }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936\\deff0";
    writeFontTable(rtf);
    writeColorTable(rtf);
    rtf += "\\pard\n";
    rtf += body;
    rtf += "}";
    return rtf;
  }

 private:
  // A property the fragment doesn't set comes from the document's default font. The call also
  // enters new fonts and colours in the tables.
  RtfRunFormat formatOf(const QTextCharFormat& format) {
    RtfRunFormat run;
    run.font = fontIndex(familyOf(format, m_paneFont));
    // \fs counts half-points: 10.5 points become 21. At least 1 is written, even for a size of
    // zero.
    run.halfPoints = std::max(1, qRound(pointSizeOf(format, m_paneFont) * 2));
    // The same limit as QFont::bold(), so DemiBold counts as bold and Medium doesn't.
    run.bold =
        format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() > QFont::Medium : m_paneFont.bold();
    run.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : m_paneFont.italic();
    run.underline =
        format.hasProperty(QTextFormat::TextUnderlineStyle) || format.hasProperty(QTextFormat::FontUnderline)
            ? format.fontUnderline()
            : m_paneFont.underline();
    run.strike =
        format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut() : m_paneFont.strikeOut();
    run.foreground = colorIndex(format.foreground());
    run.background = colorIndex(format.background());
    return run;
  }

  // The index is the family's place in m_fonts and the N of \fN, so entries may be appended but
  // not reordered.
  int fontIndex(const QString& family) {
    const auto found = m_fontIndexes.constFind(family);
    if (found != m_fontIndexes.constEnd()) return *found;
    m_fonts.push_back({family, isChineseFamily(family)});
    const int index = static_cast<int>(m_fonts.size()) - 1;
    m_fontIndexes.insert(family, index);
    return index;
  }

  // Index 0 means no colour of its own. The mask drops alpha, so a half-transparent red shares the
  // entry of the opaque one.
  int colorIndex(const QBrush& brush) {
    if (brush.style() == Qt::NoBrush) return 0;
    const QRgb rgb = brush.color().rgb() & 0xFFFFFF;
    const auto found = m_colorIndexes.constFind(rgb);
    if (found != m_colorIndexes.constEnd()) return *found;
    m_colors.push_back(rgb);
    // Taken after the push, so the first colour is 1; entry 0 is the empty one that
    // writeColorTable puts in front.
    const int index = static_cast<int>(m_colors.size());
    m_colorIndexes.insert(rgb, index);
    return index;
  }

  // Writes only what differs from the run before. Paragraph ends don't reset the character format,
  // so m_current carries over from block to block.
  void writeRun(QByteArray& out, const RtfRunFormat& run, const QString& text) {
    if (run.font != m_current.font) {
      // The associated fonts too: LibreOffice takes the Chinese text's font from \dbch\af.
      control(out, "hich");
      control(out, "af", run.font);
      control(out, "dbch");
      control(out, "af", run.font);
      control(out, "loch");
      control(out, "f", run.font);
    }
    if (run.halfPoints != m_current.halfPoints) control(out, "fs", run.halfPoints);
    if (run.bold != m_current.bold) control(out, run.bold ? "b" : "b0");
    if (run.italic != m_current.italic) control(out, run.italic ? "i" : "i0");
    if (run.underline != m_current.underline) control(out, run.underline ? "ul" : "ulnone");
    if (run.strike != m_current.strike) control(out, run.strike ? "strike" : "strike0");
    if (run.foreground != m_current.foreground) control(out, "cf", run.foreground);
    if (run.background != m_current.background) control(out, "highlight", run.background);
    m_current = run;
    writeText(out, text, m_fonts[static_cast<size_t>(run.font)].chinese);
  }

  void writeFontTable(QByteArray& out) {
    out += "{\\fonttbl";
    for (size_t i = 0; i < m_fonts.size(); ++i) {
      out += "{\\f" + QByteArray::number(static_cast<int>(i)) + "\\fnil\\fcharset";
      out += QByteArray::number(m_fonts[i].chinese ? kGbkCharset : 0) + ' ';
      // The space just written already ends \fcharset; another one would become part of the font's
      // name.
      m_afterWord = false;
      QString name = m_fonts[i].family;
      // A semicolon ends the entry in the font table.
      name.remove(u';');
      writeText(out, name, m_fonts[i].chinese);
      out += ";}";
    }
    out += "}\n";
  }

  void writeColorTable(QByteArray& out) const {
    // The lone semicolon is entry 0, the reader's automatic colour.
    out += "{\\colortbl ;";
    for (const QRgb rgb : m_colors) {
      out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) +
             "\\blue" + QByteArray::number(qBlue(rgb)) + ';';
    }
    out += "}\n";
  }

  // GBK pairs only in fonts of the GBK charset: elsewhere a reader would take the bytes for
  // another code page.
  void writeText(QByteArray& out, const QString& text, bool gbk) {
    for (const QChar c : text) {
      const char16_t unit = c.unicode();
      if (unit == u'\\' || unit == u'{' || unit == u'}') {
        out += '\\';
        out += static_cast<char>(unit);
        m_afterWord = false;
      } else if (unit == u'\t') {
        control(out, "tab");
      } else if (unit == QChar::LineSeparator || unit == u'\n') {
        control(out, "line");
      } else if (unit < 0x20 || unit == QChar::ObjectReplacementCharacter) {
        // Other control characters and the placeholder of an embedded object such as a picture are
        // dropped.
        continue;
      } else if (unit < 0x80) {
        // A reader swallows one space after a control word. So "word" after \b is written "\b
        // word", and a space that belongs to the text is written twice. Signs such as a bracket
        // end the word by themselves.
        if (m_afterWord && (c.isLetterOrNumber() || unit == u'-' || unit == u' ')) out += ' ';
        out += static_cast<char>(unit);
        m_afterWord = false;
      } else if (const unsigned code = gbk ? gbkCode(unit) : 0; code != 0) {
        if (code >= 0x100) hexByte(out, code >> 8);
        hexByte(out, code & 0xFF);
      } else {
        // The UTF-16 unit as a signed 16-bit number; a surrogate pair gives two.
        out += "\\u" + QByteArray::number(static_cast<int>(static_cast<int16_t>(unit))) + '?';
        m_afterWord = false;
      }
    }
  }

  void hexByte(QByteArray& out, unsigned byte) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[(byte >> 4) & 0xF];
    out += kHex[byte & 0xF];
    // The escape has exactly two hex digits, so nothing after it can extend it.
    m_afterWord = false;
  }

  void control(QByteArray& out, const char* word) {
    out += '\\';
    out += word;
    m_afterWord = true;
  }
  // m_afterWord stays set, because a digit of the text would lengthen the number: \fs24 followed
  // by 5 must not read \fs245.
  void control(QByteArray& out, const char* word, int number) {
    control(out, word);
    out += QByteArray::number(number);
  }

  // Held by reference, so the document must outlive the Writer.
  const QTextDocument& m_document;
  const QFont m_paneFont;
  std::vector<FontEntry> m_fonts;
  QHash<QString, int> m_fontIndexes;
  std::vector<QRgb> m_colors;
  QHash<QRgb, int> m_colorIndexes;
  // The format a reader has in force at the end of the body so far.
  RtfRunFormat m_current;
  // The last thing written is a control word, which a letter, digit, hyphen or space would extend.
  bool m_afterWord = false;
};

}  // namespace

QByteArray writeRtf(const QTextDocument& document) { return Writer(document).write(); }
