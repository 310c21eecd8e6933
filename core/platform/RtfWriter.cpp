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

constexpr int kGbkCharset = 134;

struct FontEntry {
  QString family;
  bool chinese = true;
};

// The GBK code of a character (a byte below 0x100, else lead * 256 + trail), or 0 when GBK
// has none that reads back as the same character. Looked up once per character.
unsigned GbkCode(char16_t unit) {
  constexpr unsigned kUnknown = 0xFFFFFFFF;
  thread_local std::vector<unsigned> codes(0x10000, kUnknown);
  unsigned& code = codes[unit];
  if (code == kUnknown) {
    const QString text(QChar{unit});
    const QByteArray bytes = ToGbk(text);
    code = 0;
    if (FromGbk(bytes) == text) {
      if (bytes.size() == 1) code = static_cast<unsigned char>(bytes[0]);
      if (bytes.size() == 2)
        code = static_cast<unsigned char>(bytes[0]) * 256u + static_cast<unsigned char>(bytes[1]);
    }
  }
  return code;
}

// A font whose family has a non-ASCII name or covers Chinese, Japanese or Korean gets the GBK
// charset; without a font database (no GUI application) every font does.
bool IsChineseFamily(const QString& family) {
  for (const QChar c : family) {
    if (c.unicode() >= 0x80) return true;
  }
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
  const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
  if (systems.isEmpty()) return true;
  for (const auto system : systems) {
    if (system == QFontDatabase::SimplifiedChinese || system == QFontDatabase::TraditionalChinese ||
        system == QFontDatabase::Japanese || system == QFontDatabase::Korean) {
      return true;
    }
  }
  return false;
}

QString FamilyOf(const QTextCharFormat& format, const QFont& paneFont) {
  const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
  if (!families.isEmpty() && !families.first().isEmpty()) return families.first();
  const QString family = format.property(QTextFormat::FontFamily).toString();
  return family.isEmpty() ? paneFont.family() : family;
}

double PointSizeOf(const QTextCharFormat& format, const QFont& paneFont) {
  constexpr double kPointsPerPixel = 72.0 / 96.0;
  if (format.hasProperty(QTextFormat::FontPointSize)) return format.fontPointSize();
  if (format.hasProperty(QTextFormat::FontPixelSize))
    return format.intProperty(QTextFormat::FontPixelSize) * kPointsPerPixel;
  if (paneFont.pointSizeF() > 0) return paneFont.pointSizeF();
  return paneFont.pixelSize() * kPointsPerPixel;
}

class Writer final {
 public:
  explicit Writer(const QTextDocument& document) : document_(document), paneFont_(document.defaultFont()) {
    fontIndex(paneFont_.family());
    fontIndex(kSongFace);
  }

  QByteArray write() {
    QByteArray body;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid()) writeRun(body, formatOf(fragment.charFormat()), fragment.text());
      }
      control(body, "par");
      body += '\n';
      afterWord_ = false;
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
  RtfRunFormat formatOf(const QTextCharFormat& format) {
    RtfRunFormat run;
    run.font = fontIndex(FamilyOf(format, paneFont_));
    run.halfPoints = std::max(1, qRound(PointSizeOf(format, paneFont_) * 2));
    run.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() > QFont::Medium
                                                           : paneFont_.bold();
    run.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : paneFont_.italic();
    run.underline = format.hasProperty(QTextFormat::TextUnderlineStyle) ||
                            format.hasProperty(QTextFormat::FontUnderline)
                        ? format.fontUnderline()
                        : paneFont_.underline();
    run.strike = format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut()
                                                                : paneFont_.strikeOut();
    run.foreground = colorIndex(format.foreground());
    run.background = colorIndex(format.background());
    return run;
  }

  int fontIndex(const QString& family) {
    const auto found = fontIndexes_.constFind(family);
    if (found != fontIndexes_.constEnd()) return *found;
    fonts_.push_back({family, IsChineseFamily(family)});
    const int index = static_cast<int>(fonts_.size()) - 1;
    fontIndexes_.insert(family, index);
    return index;
  }

  int colorIndex(const QBrush& brush) {
    if (brush.style() == Qt::NoBrush) return 0;
    const QRgb rgb = brush.color().rgb() & 0xFFFFFF;
    const auto found = colorIndexes_.constFind(rgb);
    if (found != colorIndexes_.constEnd()) return *found;
    colors_.push_back(rgb);
    const int index = static_cast<int>(colors_.size());
    colorIndexes_.insert(rgb, index);
    return index;
  }

  void writeRun(QByteArray& out, const RtfRunFormat& run, const QString& text) {
    if (run.font != current_.font) {
      // The associated fonts too: LibreOffice takes the Chinese text's font from \dbch\af.
      control(out, "hich");
      control(out, "af", run.font);
      control(out, "dbch");
      control(out, "af", run.font);
      control(out, "loch");
      control(out, "f", run.font);
    }
    if (run.halfPoints != current_.halfPoints) control(out, "fs", run.halfPoints);
    if (run.bold != current_.bold) control(out, run.bold ? "b" : "b0");
    if (run.italic != current_.italic) control(out, run.italic ? "i" : "i0");
    if (run.underline != current_.underline) control(out, run.underline ? "ul" : "ulnone");
    if (run.strike != current_.strike) control(out, run.strike ? "strike" : "strike0");
    if (run.foreground != current_.foreground) control(out, "cf", run.foreground);
    if (run.background != current_.background) control(out, "highlight", run.background);
    current_ = run;
    writeText(out, text, fonts_[static_cast<size_t>(run.font)].chinese);
  }

  void writeFontTable(QByteArray& out) {
    out += "{\\fonttbl";
    for (size_t i = 0; i < fonts_.size(); ++i) {
      out += "{\\f" + QByteArray::number(static_cast<int>(i)) + "\\fnil\\fcharset";
      out += QByteArray::number(fonts_[i].chinese ? kGbkCharset : 0) + ' ';
      afterWord_ = false;
      QString name = fonts_[i].family;
      name.remove(u';');
      writeText(out, name, fonts_[i].chinese);
      out += ";}";
    }
    out += "}\n";
  }

  void writeColorTable(QByteArray& out) const {
    out += "{\\colortbl ;";
    for (const QRgb rgb : colors_) {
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
        afterWord_ = false;
      } else if (unit == u'\t') {
        control(out, "tab");
      } else if (unit == QChar::LineSeparator || unit == u'\n') {
        control(out, "line");
      } else if (unit < 0x20 || unit == QChar::ObjectReplacementCharacter) {
        continue;
      } else if (unit < 0x80) {
        if (afterWord_ && (c.isLetterOrNumber() || unit == u'-' || unit == u' ')) out += ' ';
        out += static_cast<char>(unit);
        afterWord_ = false;
      } else if (const unsigned code = gbk ? GbkCode(unit) : 0; code != 0) {
        if (code >= 0x100) hexByte(out, code >> 8);
        hexByte(out, code & 0xFF);
      } else {
        // The UTF-16 unit as a signed 16-bit number; a surrogate pair gives two.
        out += "\\u" + QByteArray::number(static_cast<int>(static_cast<int16_t>(unit))) + '?';
        afterWord_ = false;
      }
    }
  }

  void hexByte(QByteArray& out, unsigned byte) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[(byte >> 4) & 0xF];
    out += kHex[byte & 0xF];
    afterWord_ = false;
  }

  void control(QByteArray& out, const char* word) {
    out += '\\';
    out += word;
    afterWord_ = true;
  }
  void control(QByteArray& out, const char* word, int number) {
    control(out, word);
    out += QByteArray::number(number);
  }

  const QTextDocument& document_;
  const QFont paneFont_;
  std::vector<FontEntry> fonts_;
  QHash<QString, int> fontIndexes_;
  std::vector<QRgb> colors_;
  QHash<QRgb, int> colorIndexes_;
  RtfRunFormat current_;
  // The last thing written is a control word, which a letter, digit, hyphen or space would extend.
  bool afterWord_ = false;
};

}  // namespace

QByteArray WriteRtf(const QTextDocument& document) { return Writer(document).write(); }
