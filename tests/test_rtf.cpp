// RTF: what the writer puts out, the files of other programs the reader must take, and the round
// trip of formatted Chinese documents.

#include <QTest>
#include "core/platform/Rtf.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <vector>

namespace {

// The default font of the test documents. Its 10.5 points appear in RTF as \fs21, because \fs
// counts half points.
QFont paneFont() {
  QFont font(QStringLiteral("宋体"));
  font.setPointSizeF(10.5);
  return font;
}

// One run as "text|family|points|flags|colours", the formats resolved against the pane font.
QString describeFormat(const QTextCharFormat& format, const QFont& pane) {
  // A format without the property gives an empty list and falls back to the pane's family. Of
  // several families the first alone is shown.
  const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
  QStringList parts;
  parts << (families.isEmpty() ? pane.family() : families.first());
  // An unset size and an explicit size equal to the pane's read the same, so a document with bare
  // formats can be compared with one whose formats the reader has filled in.
  parts << QString::number(format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                          : pane.pointSizeF());
  QString flags;
  // Weights above Medium count as bold, so DemiBold shows as b as well.
  if (format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() > QFont::Medium : pane.bold())
    flags += u'b';
  if (format.fontItalic()) flags += u'i';
  if (format.fontUnderline()) flags += u'u';
  if (format.fontStrikeOut()) flags += u's';
  // The flags have no placeholder: plain text reads 宋体|12, bold text 宋体|12|b.
  if (!flags.isEmpty()) parts << flags;
  // NoBrush means no colour was set, which is how automatic colour looks in these descriptions.
  if (format.foreground().style() != Qt::NoBrush) parts << "fg=" + format.foreground().color().name();
  if (format.background().style() != Qt::NoBrush) parts << "bg=" + format.background().color().name();
  return parts.join(u'|');
}

// Paragraphs joined by " / ", runs of equal format by " + "; a line break shows as "⏎".
QString describe(const QTextDocument& document) {
  QStringList paragraphs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    std::vector<std::pair<QString, QString>> runs;  // format, text
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QString format = describeFormat(it.fragment().charFormat(), document.defaultFont());
      // Neighbouring fragments that describe alike are merged. Otherwise a format with the pane's
      // size written out and one with no size would show as two runs, though they look the same.
      if (runs.empty() || runs.back().first != format) runs.emplace_back(format, QString());
      runs.back().second += it.fragment().text();
    }
    QStringList described;
    for (const auto& [format, text] : runs) {
      described << QString(text).replace(QChar::LineSeparator, u'⏎') + u'|' + format;
    }
    // A paragraph without text adds an empty string, so it still shows between the slashes.
    paragraphs << described.join(QStringLiteral(" + "));
  }
  return paragraphs.join(QStringLiteral(" / "));
}

QByteArray fixture(const QString& name) {
  QFile file(QStringLiteral(DIZOZ_TEST_DATA "/rtf/") + name);
  // Stops the whole program on a missing file, instead of going on with empty bytes that would
  // look like a reader's mistake.
  if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
  return file.readAll();
}

// An empty family or zero points leaves that property unset, and the text then follows the
// document's default font. Weight, italic, underline and strike-out are set even when off, so
// these formats say outright that they are not bold.
QTextCharFormat format(const QString& family, double points, const QString& flags = {},
                       const QColor& foreground = {}, const QColor& background = {}) {
  QTextCharFormat format;
  if (!family.isEmpty()) format.setFontFamilies({family});
  if (points > 0) format.setFontPointSize(points);
  format.setFontWeight(flags.contains(u'b') ? QFont::Bold : QFont::Normal);
  format.setFontItalic(flags.contains(u'i'));
  format.setFontUnderline(flags.contains(u'u'));
  format.setFontStrikeOut(flags.contains(u's'));
  if (foreground.isValid()) format.setForeground(foreground);
  if (background.isValid()) format.setBackground(background);
  return format;
}

struct Run {
  QString text;  // "\n" starts a new paragraph
  QTextCharFormat format;
};
using Runs = std::vector<Run>;

// The default font comes first because describe and the writer resolve unset properties against
// it. Runs do not start paragraphs by themselves: a run goes on in the paragraph where the one
// before it ended.
void build(QTextDocument& document, const Runs& runs) {
  document.setDefaultFont(paneFont());
  QTextCursor cursor(&document);
  for (const Run& run : runs) {
    const QStringList paragraphs = run.text.split(u'\n');
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
      // Splitting at "\n" gives one part more than there are breaks, so a block is inserted before
      // each part but the first. "甲\n\n乙" has three parts and two new blocks, the middle paragraph
      // staying empty.
      if (i > 0) cursor.insertBlock();
      cursor.insertText(paragraphs[i], run.format);
    }
  }
}

}  // namespace

// Lets the run list travel through a test table as a QVariant. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Runs)

class TestRtf final : public QObject {
  Q_OBJECT

 private slots:
  void looksLikeRtf_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("rtf");
    QTest::newRow("rtf1") << QByteArray("{\\rtf1\\ansi}") << true;
    // The signature must be the very first bytes; even one space before it makes the data plain
    // text.
    QTest::newRow("leading space") << QByteArray(" {\\rtf1") << false;
    QTest::newRow("plain text") << QByteArray("hello") << false;
    QTest::newRow("cut short") << QByteArray("{\\rt") << false;
    QTest::newRow("GBK text") << QByteArray("\xd6\xd0") << false;
  }
  void looksLikeRtf() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, rtf);
    // The colons are needed because the slot hides the function it tests.
    QCOMPARE(::looksLikeRtf(bytes), rtf);
  }

  void writerOutput() {
    QTextDocument document;
    build(document, {{QStringLiteral("宋体 a"), QTextCharFormat()},
                     {QStringLiteral("A{b}\\"), format({}, 0, QStringLiteral("b"), Qt::red)},
                     {QStringLiteral("\n😀1 -x"), format(QStringLiteral("黑体"), 12)}});
    // The pane font is \f0 and 黑体 \f1; the empty first colour entry is automatic and red is 1. The
    // second run shares the first one's font, so just \b and \cf1 are written, and the third has
    // to switch both off. The emoji U+1F600 is the pair D83D DE00, written as signed 16-bit
    // numbers: 55357 - 65536 = -10179 and 56832 - 65536 = -8704.
    const QByteArray expected =
        "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
        "{\\f1\\fnil\\fcharset134 \\'ba\\'da\\'cc\\'e5;}}\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\n"
        "\\pard\n"
        "\\hich\\af0\\dbch\\af0\\loch\\f0\\fs21\\'cb\\'ce\\'cc\\'e5 a\\b\\cf1 A\\{b\\}\\\\\\par\n"
        "\\hich\\af1\\dbch\\af1\\loch\\f1\\fs24\\b0\\cf0\\u-10179?\\u-8704?1 -x\\par\n"
        "}";
    QCOMPARE(writeRtf(document), expected);
  }

  // A control word is followed by a space wherever the next character would extend it.
  void writerDelimitsControlWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("letter") << "x" << QByteArray("\\fs21 x");
    // Without the space the 7 would join the number and make the size \fs217.
    QTest::newRow("digit") << "7" << QByteArray("\\fs21 7");
    QTest::newRow("hyphen") << "-" << QByteArray("\\fs21 -");
    // One space is swallowed as the end of the control word, so the text's own space needs a
    // second.
    QTest::newRow("space kept") << " y" << QByteArray("\\fs21  y");
    // An escape starts with a backslash, which ends the control word by itself, so no space is
    // written.
    QTest::newRow("brace") << "}" << QByteArray("\\fs21\\}");
    QTest::newRow("GBK") << QStringLiteral("签") << QByteArray("\\fs21\\'c7\\'a9");
    QTest::newRow("tab then letter") << "\tz" << QByteArray("\\fs21\\tab z");
  }
  void writerDelimitsControlWords() {
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    QTextDocument document;
    build(document, {{text, QTextCharFormat()}});
    // Anchored between the font control and the paragraph's end, so a stray or missing space on
    // either side fails. The message shows the whole output.
    QVERIFY2(writeRtf(document).contains("\\f0" + written + "\\par"), writeRtf(document).constData());
  }

  void roundTrip_data() {
    QTest::addColumn<Runs>("runs");
    const QString song = QStringLiteral("宋体");
    const QString hei = QStringLiteral("黑体");
    QTest::newRow("plain Chinese in the pane font")
        << Runs{{QStringLiteral("第一签 上上 甲子"), QTextCharFormat()}};
    QTest::newRow("fonts and sizes") << Runs{
        {QStringLiteral("签诗"), format(hei, 22)},
        {QStringLiteral("解曰"), format(song, 10.5)},
        {QStringLiteral("楷书"), format(QStringLiteral("AR PL UKai TW MBE"), 9)},
        {QStringLiteral("小字"), format(song, 7.5)}};
    // The last run follows one with all four styles, so leaving a style switched on would show
    // there.
    QTest::newRow("styles") << Runs{{QStringLiteral("粗"), format(song, 12, QStringLiteral("b"))},
                                    {QStringLiteral("斜"), format(song, 12, QStringLiteral("i"))},
                                    {QStringLiteral("线"), format(song, 12, QStringLiteral("u"))},
                                    {QStringLiteral("删"), format(song, 12, QStringLiteral("s"))},
                                    {QStringLiteral("全"), format(song, 12, QStringLiteral("bius"))},
                                    {QStringLiteral("无"), format(song, 12)}};
    // Red comes back after blue and the last run has no colour, so the reader must return both to
    // an earlier table entry and to automatic.
    QTest::newRow("colours") << Runs{
        {QStringLiteral("红"), format(song, 12, {}, QColor(0xcc, 0, 0))},
        {QStringLiteral("蓝"), format(song, 12, {}, QColor(0, 0, 0xff))},
        {QStringLiteral("又红"), format(song, 12, {}, QColor(0xcc, 0, 0))},
        {QStringLiteral("底色"), format(song, 12, {}, {}, QColor(0xff, 0xff, 0))},
        {QStringLiteral("自动"), format(song, 12)}};
    // This makes four paragraphs: 甲, an empty one, 乙 and 丙 together in two formats, and an empty
    // one at the end.
    QTest::newRow("paragraphs, empty ones too")
        << Runs{{QStringLiteral("甲\n\n乙"), QTextCharFormat()},
                {QStringLiteral("丙\n"), format(hei, 14, QStringLiteral("b"))}};
    QTest::newRow("escapes, tabs and line breaks")
        << Runs{{QStringLiteral("a\\b{c}d\t第\u2028二 行  end-1"), QTextCharFormat()}};
    QTest::newRow("outside GBK") << Runs{{QStringLiteral("😀한€ㄅ"), format(song, 12, QStringLiteral("b"))}};
    // The Latin family must be kept on the Chinese characters as well.
    QTest::newRow("Chinese in a Latin font")
        << Runs{{QStringLiteral("DejaVu 中文 é"), format(QStringLiteral("DejaVu Sans"), 11)}};
    QTest::newRow("empty document") << Runs{};
  }
  void roundTrip() {
    QFETCH(Runs, runs);
    QTextDocument written;
    build(written, runs);
    const QByteArray rtf = writeRtf(written);
    QTextDocument read;
    // While reading, the default font is unlike the pane's. A reader that copied the document's
    // font into the formats would leave 30-point text behind.
    read.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 30));
    readRtf(rtf, read);
    // Back to the pane font before comparing, since describe and writeRtf both resolve unset
    // properties against it.
    read.setDefaultFont(paneFont());
    QCOMPARE(describe(read), describe(written));
    // Saving what was loaded gives the same file, so repeated saves add nothing.
    QCOMPARE(writeRtf(read), rtf);
  }

  void readsFiles_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("described");
    QTest::newRow("LibreOffice: \\loch \\hich \\dbch \\af \\afs \\ab \\ai, \\info, \\stylesheet")
        << "libreoffice.rtf"
        << QStringLiteral("中文|宋体|14|b|fg=#ff0000 +  abc|Liberation Serif|12 / 黑|黑体|10.5|i");
    QTest::newRow("WordPad") << "wordpad.rtf"
                             << QStringLiteral(
                                    "第一签|宋体|11 + Lot 1|Calibri|11|b|fg=#004dbb / 上上|宋体|11");
    // In GBK the second byte of a character can be 0x5C, 0x7B or 0x7D. The reader must take the
    // pair whole before it looks for RTF syntax, or half a character would open a group or start a
    // control word.
    QTest::newRow("GBK pairs with a \\ { } second byte, split pairs")
        << "trail-bytes.rtf" << QStringLiteral("乗乗亄亇中文|SimSun|12");
    // The charset of the current font decides how bytes are decoded, so one document can mix
    // several code pages.
    QTest::newRow("code pages of the fonts")
        << "codepages.rtf"
        << QStringLiteral("中|新細明體|12 + 日|ＭＳ 明朝|12 + 한|바탕|12 + é|Arial|12 + 中|宋体|12");
    QTest::newRow("\\u with \\uc, negative values, surrogate pairs")
        << "unicode.rtf" << QStringLiteral("中😀文吉道x|宋体|12");
    QTest::newRow("font table without inner braces")
        << "fonttable-flat.rtf" << QStringLiteral("黑|黑体|14 + B|Arial|14");
    QTest::newRow("skipped groups, fields and \\bin")
        << "skipped.rtf" << QStringLiteral("正文链接尾|宋体|12");
    QTest::newRow("character controls")
        << "controls.rtf"
        << QStringLiteral(
               "A|宋体|12|bius|fg=#ff0000 + B|宋体|12 + CD|宋体|12|bg=#ffff00 + E⏎F\tG|宋体|12"
               " / H|宋体|12");
    // A file that breaks off keeps the text read so far, with its formats.
    QTest::newRow("truncated") << "truncated.rtf" << QStringLiteral("中文|宋体|12 + 第一|宋体|12|b");
    // The slashes at both ends stand for empty paragraphs: three in all, with 甲 in the middle.
    QTest::newRow("final \\par and what follows the outer group")
        << "paragraphs.rtf" << QStringLiteral(" / 甲|宋体|12 / ");
  }
  void readsFiles() {
    QFETCH(QString, fixture);
    QFETCH(QString, described);
    QTextDocument document;
    document.setDefaultFont(paneFont());
    // Text already in the document must be gone after reading; no expected description contains
    // it.
    QTextCursor(&document).insertText(QStringLiteral("old content"));
    // The local variable hides the helper of the same name, hence the colons.
    readRtf(::fixture(fixture), document);
    QCOMPARE(describe(document), described);
  }

  // Controls as other programs write them, each read as LibreOffice reads it.
  void readsControlsOfOtherPrograms_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("described");
    // \fs40 gives 20 points, while \afs24 would give 12. \dbch\af1 selects 宋体 for the Chinese
    // character, and neither \ab nor \ai may reach it.
    QTest::newRow("\\afs \\ab \\ai after \\rtlch are for right-to-left text only")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
               "\\rtlch\\afs24\\ab\\ai \\ltrch\\fs40\\dbch\\af1 \\u20013?\\par}")
        << QStringLiteral("中|宋体|20");
    // The two kinds of text keep separate fonts: \loch\af0 sets Arial for the A without undoing
    // the SimSun set earlier for Chinese. No size is given, so the RTF default of 12 points holds.
    QTest::newRow("\\af after \\loch is for single-byte text")
        << QByteArray(
               "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset134 SimSun;}}\\dbch\\af1\\loch\\af0 "
               "A\\dbch \\u20013?}")
        << QStringLiteral("A|Arial|12 + 中|SimSun|12");
    QTest::newRow("\\sect and \\column end a paragraph")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}a\\sect b\\column c}")
        << QStringLiteral("a|Arial|12 / b|Arial|12 / c|Arial|12");
    // Hiding ends with the group in the first case and with \v0 in the second. The three visible
    // letters then form one run.
    QTest::newRow("hidden text is not shown")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}a{\\v hidden \\u20013?}b\\v x\\v0 c}")
        << QStringLiteral("abc|Arial|12");
    QTest::newRow("\\u of a control character gives nothing, a line feed a line break")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}a\\u7?b\\u9?c\\u10?d\\u0?e}")
        << QStringLiteral("ab\tc⏎de|Arial|12");
    QTest::newRow("table rows: cells apart by tabs, none at a row's end")
        << QByteArray(
               "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row"
               "\\trowd\\cellx1000\\cellx2000 c\\cell d\\cell\\row}")
        << QStringLiteral("a\tb|Arial|12 / c\td|Arial|12");
  }
  void readsControlsOfOtherPrograms() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, described);
    QTextDocument document;
    document.setDefaultFont(paneFont());
    readRtf(rtf, document);
    QCOMPARE(describe(document), described);
  }

  // After \uN the next N characters are the fallback for readers without Unicode; a control word
  // or symbol is one of them.
  void unicodeFallbackSkipping_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("a byte") << QByteArray("{\\rtf1\\uc1 \\u20013?A}") << QStringLiteral("中A");
    QTest::newRow("an escaped byte") << QByteArray("{\\rtf1\\uc1 \\u20013\\'3fA}") << QStringLiteral("中A");
    // The control word is the one skipped unit, so \'41 after it is still read as A.
    QTest::newRow("a control word") << QByteArray("{\\rtf1\\uc1 \\u20013\\ansicpg936\\'41}")
                                    << QStringLiteral("中A");
    QTest::newRow("a control symbol and a byte")
        << QByteArray("{\\rtf1\\uc2 \\u20013\\~xy}") << QStringLiteral("中y");
    // Three units are due but the group holds one. The remaining two lapse at the closing brace
    // instead of eating AB.
    QTest::newRow("ends at the group's end")
        << QByteArray("{\\rtf1{\\uc3 \\u20013?}AB}") << QStringLiteral("中AB");
  }
  void unicodeFallbackSkipping() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument document;
    readRtf(rtf, document);
    QCOMPARE(document.toPlainText(), text);
  }

  // Hostile input ends in what could be read, without exhausting the stack or memory.
  void survivesHostileInput_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // At 200,000 levels a reader that called itself for each brace would run out of stack. The b
    // at the bottom must still be read.
    QTest::newRow("deep nesting") << "{\\rtf1 a" + QByteArray(200000, '{') + "b" + QByteArray(200000, '}')
                                  << "ab";
    // The first closing brace ends the document, so the extra braces and the b after them are
    // ignored.
    QTest::newRow("unbalanced closing") << QByteArray("{\\rtf1 a}}}}b") << "a";
    QTest::newRow("huge numbers")
        << QByteArray(
               "{\\rtf1 \\fs99999999999999999999 a\\u99999999999999 b\\f-99999999999 c"
               "\\uc2147483647 \\u20013 de\\bin99999999999 xyz}")
        << QStringLiteral("abc中");
    QTest::newRow("lone surrogates") << QByteArray("{\\rtf1\\uc0 \\u-10179 z\\u-8704 }") << "\uFFFDz\uFFFD";
    // A byte escape with one hex digit left is dropped, not read as a short number.
    QTest::newRow("escape cut off") << QByteArray("{\\rtf1 a\\'4") << "a";
    QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 a\\") << "a";
    QTest::newRow("empty") << QByteArray() << "";
    // Input without the signature leaves an empty document instead of being shown as plain text.
    QTest::newRow("not RTF") << QByteArray("hello") << "";
  }
  void survivesHostileInput() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument document;
    readRtf(rtf, document);
    QCOMPARE(document.toPlainText(), text);
  }
};

QTEST_GUILESS_MAIN(TestRtf)
#include "test_rtf.moc"
