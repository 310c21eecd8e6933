// Import, save and print of the reading pane: names, types, failures and
// their boxes, and a printout over the printable area.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "core/content/ContentStore.h"
#include "core/platform/AppPath.h"
#include "core/platform/Errors.h"
#include "core/platform/Gbk.h"
#include "ui/platform/CommonDialogs.h"
#include "ui/platform/Modal.h"
#include "ui/platform/Printing.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ReadingPane.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageRanges>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// Answers the next file dialog with a name and a type.
void chooseFile(ModalScript& script, const QString& name, int type, int* offeredType = nullptr,
                QString* offeredName = nullptr) {
  script.choose([=](QObject& dialog) {
    auto& file = static_cast<FileDialog&>(dialog);
    if (offeredType) *offeredType = file.filterIndex;
    if (offeredName) *offeredName = file.fileName;
    file.fileName = name;
    file.filterIndex = type;
    return true;
  });
}

int pdfPages(const QString& name) { return static_cast<int>(fileBytes(name).count("/Type /Page\n")); }

bool havePdfTools() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// The text of a PDF's pages as pdftotext (Debian poppler-utils) reads it; all pages when none are
// named.
QString pdfText(const QString& pdf, int firstPage = 0, int lastPage = 0) {
  QStringList arguments;
  if (firstPage > 0) arguments << "-f" << QString::number(firstPage) << "-l" << QString::number(lastPage);
  arguments << pdf << QStringLiteral("-");
  QProcess text;
  text.start(QStringLiteral("pdftotext"), arguments);
  text.waitForFinished(300000);
  return QString::fromUtf8(text.readAllStandardOutput());
}

// A document of lines that say their number, "第1行…", in a font sized for paper: one sized in
// pixels, as the windows' own, would be pixels of the printer.
void fillNumberedLines(QTextDocument& document, int count);

// Lines that say their number: "第1行…".
QString numberedLines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << QStringLiteral("第%1行 天地玄黄宇宙洪荒").arg(i);
  return lines.join(u'\n');
}

void fillNumberedLines(QTextDocument& document, int count) {
  QFont font(QStringLiteral("宋体"));
  font.setPointSize(12);
  document.setDefaultFont(font);
  document.setPlainText(numberedLines(count));
}

// How often each line number is in a printout's text.
QMap<int, int> lineNumbers(const QString& printed) {
  QMap<int, int> seen;
  static const QRegularExpression number(QStringLiteral("第(\\d+)行"));
  for (auto match = number.globalMatch(printed); match.hasNext();) ++seen[match.next().captured(1).toInt()];
  return seen;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& file) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(file);
  return printer;
}

// The print jobs that went to the print system, each as its number of pages.
class PrintSystemRecorder final {
 public:
  PrintSystemRecorder()
      : m_scope(printSubmissionOverride(),
                PrintSubmission([this](const QString& spool, const QPrinter&, const QString&) {
                  m_jobs << pdfPages(spool);
                })) {}
  const QList<int>& jobs() const { return m_jobs; }

 private:
  QList<int> m_jobs;
  ScopedOverride m_scope;
};

}  // namespace

// The file an import row names, made at path.
void makeImportFile(const QString& name, const QString& path) {
  if (name == "gbk.txt") writeFileBytes(path, toGbk(QStringLiteral("甲乙\r\n丙\r\n")));
  if (name == "bom.txt") writeFileBytes(path, "\xEF\xBB\xBF" + QStringLiteral("签诗\n解曰\n").toUtf8());
  if (name == "utf8.txt") writeFileBytes(path, QStringLiteral("第二签，上吉").toUtf8());
  if (name == "nul.txt")
    writeFileBytes(
        path, toGbk(QStringLiteral("前文")) + QByteArray(1, '\0') + toGbk(QStringLiteral("后文\r\n下一行")));
  if (name == "folder") QDir().mkpath(path);
  if (name == "pipe") QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
  if (name == "huge.txt") {
    // Sparse: no disk is used for the bytes.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(256LL * 1024 * 1024 + 1));
  }
}

class TestFiles final : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindowFixture> m_fixture;
  std::unique_ptr<ScopedOverride> m_printer;

  QString path(const QString& name) const { return m_fixture->path(name); }

 private slots:
  void init() {
    m_fixture = std::make_unique<MainWindowFixture>(ContentStore({{"GUANDI", flatJpeg()}}, {}));
    m_fixture->open();
    m_fixture->pane()->setPlainText(QStringLiteral("第一签\n上上"));
    m_printer =
        std::make_unique<ScopedOverride>(printerCheckOverride(), std::function<bool()>([] { return true; }));
  }
  void cleanup() {
    m_fixture.reset();
    m_printer.reset();
  }

  void saveNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    QTest::newRow("a as RTF") << "a" << 1 << "a.rtf";
    QTest::newRow("a.rtf as RTF") << "a.rtf" << 1 << "a.rtf.rtf";
    QTest::newRow("b as text") << "b" << 2 << "b.txt";
  }
  void saveNames() {
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, written);
    ModalScript script;
    chooseFile(script, path(typed), type);
    m_fixture->trigger("saveAsAction");
    QVERIFY(QFile::exists(path(written)));
    QCOMPARE(fileBytes(path(written)).startsWith("{\\rtf"), type == 1);
    if (type == 2) QCOMPARE(fileBytes(path(written)), toGbk(QStringLiteral("第一签\r\n上上")));
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("已保存！"));
  }

  // A character GBK lacks: a text save names it and its line and writes nothing; an RTF save
  // keeps it, and reading the file back gives it again.
  void aCharacterWithoutGbkForm() {
    const QString text = QStringLiteral("第一签\n吉\U00020BB7祥");
    m_fixture->pane()->setPlainText(text);
    ModalScript script;
    chooseFile(script, path("plain"), 2);
    m_fixture->trigger("saveAsAction");
    QVERIFY(!QFile::exists(path("plain.txt")));
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text,
             QStringLiteral("无法以 GBK 保存：第2行的“\U00020BB7”没有 GBK 编码。请改存为 RTF 格式。"));
    chooseFile(script, path("rich"), 1);
    m_fixture->trigger("saveAsAction");
    QVERIFY(fileBytes(path("rich.rtf")).contains("\\u"));
    m_fixture->pane()->clear();
    chooseFile(script, path("rich.rtf"), 1);
    m_fixture->trigger("importAction");
    QCOMPARE(m_fixture->pane()->toPlainText(), text);
  }

  // A save cut short by a kill leaves its copy beside the target only where the system has no
  // unnamed files (or for the instant it renames it); the next save to that target removes it.
  void aSaveRemovesWhatAKilledSaveLeft_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    QTest::newRow("RTF") << 1 << "a.rtf";
    QTest::newRow("text") << 2 << "a.txt";
  }
  void aSaveRemovesWhatAKilledSaveLeft() {
    QFETCH(int, type);
    QFETCH(QString, written);
    // As a killed save leaves its copy: named after the target, hidden, held by no one.
    const QString left = path(u'.' + written + QStringLiteral(".k1Ll3d.part"));
    writeFileBytes(left, "half a save");
    ModalScript script;
    chooseFile(script, path("a"), type);
    m_fixture->trigger("saveAsAction");
    QVERIFY(QFile::exists(path(written)));
    QVERIFY(!QFile::exists(left));
  }

  void theSaveDialogRemembersTypeAndName() {
    ModalScript script;
    chooseFile(script, path("first"), 2);
    m_fixture->trigger("saveAsAction");
    int offeredType = 0;
    QString offeredName;
    chooseFile(script, path("second"), 1, &offeredType, &offeredName);
    m_fixture->trigger("saveAsAction");
    QCOMPARE(offeredType, 2);
    QCOMPARE(offeredName, path("first"));                         // as chosen, without the appended extension
    QVERIFY(fileBytes(path("second.rtf")).startsWith("{\\rtf"));  // a text save leaves the next one RTF
  }

  void aFailedTextSaveReportsAndTheNextSaveIsRtf() {
    ModalScript script;
    chooseFile(script, path("missing-folder/c"), 2);
    m_fixture->trigger("saveAsAction");
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text,
             QStringLiteral("Cannot create file %1.").arg(path("missing-folder/c.txt")));
    QCOMPARE(script.boxes()[0].icon, BoxIcon::Error);
    chooseFile(script, path("d"), 1);
    m_fixture->trigger("saveAsAction");
    QVERIFY(fileBytes(path("d.rtf")).startsWith("{\\rtf"));
  }

  void importGoesByContentNotName() {
    writeFileBytes(path("plain.rtf"), toGbk(QStringLiteral("纯文本\r\n第二行")));
    ModalScript script;
    int offeredType = 0;
    chooseFile(script, path("plain.rtf"), 2, &offeredType);
    m_fixture->trigger("importAction");
    QCOMPARE(offeredType, 1);
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("纯文本\n第二行"));
    // A formatted save read back, whatever its name says.
    QTextCursor cursor(m_fixture->pane()->document());
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(200, 0, 0));
    cursor.mergeCharFormat(bold);
    chooseFile(script, path("formatted"), 1);
    m_fixture->trigger("saveAsAction");
    QVERIFY(QFile::rename(path("formatted.rtf"), path("formatted.txt")));
    m_fixture->pane()->clear();
    int offeredAgain = 0;
    chooseFile(script, path("formatted.txt"), 2, &offeredAgain);
    m_fixture->trigger("importAction");
    QCOMPARE(offeredAgain, 1);  // always "All.rtf" at the start of an import
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("纯文本\n第二行"));
    QTextCursor check(m_fixture->pane()->document());
    check.setPosition(1);
    QCOMPARE(check.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(check.charFormat().foreground().color(), QColor(200, 0, 0));
  }

  void importOfAMissingFileLeavesThePane() {
    ModalScript script;
    chooseFile(script, path("no-such-file.txt"), 1);
    m_fixture->trigger("importAction");
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("第一签\n上上"));
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("导入文件出错,请重试一次"));
    QCOMPARE(script.boxes()[0].caption, QStringLiteral("重试一次"));
    QCOMPARE(script.boxes()[0].icon, BoxIcon::None);
  }

  // Files of every kind through the real import path: each ends, in bounded time, with the pane
  // holding the file's text or unchanged beside the import's error box.
  void importOfAnyFile_data() {
    QTest::addColumn<QString>("name");   // made in the fixture's folder by makeImportFile
    QTest::addColumn<QString>("shown");  // null: the pane keeps its text and the box shows
    QTest::newRow("GBK text") << "gbk.txt" << QStringLiteral("甲乙\n丙");
    QTest::newRow("UTF-8 with a byte-order mark") << "bom.txt" << QStringLiteral("签诗\n解曰");
    QTest::newRow("UTF-8 without one") << "utf8.txt" << QStringLiteral("第二签，上吉");
    QTest::newRow("a NUL inside") << "nul.txt" << QStringLiteral("前文\uFFFD后文\n下一行");
    QTest::newRow("a folder") << "folder" << QString();
    QTest::newRow("a named pipe") << "pipe" << QString();
    QTest::newRow("a device") << "/dev/zero" << QString();
    QTest::newRow("larger than any reading") << "huge.txt" << QString();
  }
  void importOfAnyFile() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const QString file = name.startsWith(u'/') ? name : path(name);
    makeImportFile(name, file);
    ModalScript script;
    chooseFile(script, file, 2);
    m_fixture->trigger("importAction");
    if (shown.isNull()) {
      QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("第一签\n上上"));
      QCOMPARE(script.boxes().size(), 1);
      QCOMPARE(script.boxes()[0].text, QStringLiteral("导入文件出错,请重试一次"));
    } else {
      QCOMPARE(m_fixture->pane()->toPlainText(), shown);
      QVERIFY(script.boxes().isEmpty());
    }
  }

  // Right after a reading or an import, undo has nothing to take back: the pane never shows the
  // new text in the old text's format.
  void undoAfterAReadingBringsBackNoMixedState() {
    QTextCursor cursor(m_fixture->pane()->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat red;
    red.setForeground(QColor(Qt::red));
    red.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(red);
    cursor.setPosition(1);
    m_fixture->pane()->setTextCursor(cursor);
    m_fixture->readingPane()->showReading({QStringLiteral("新签"), QStringLiteral("解曰")});
    m_fixture->trigger("undoAction");
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("新签\n解曰"));
    QTextCursor check(m_fixture->pane()->document());
    check.setPosition(1);
    QVERIFY(!check.charFormat().hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(check.charFormat().fontWeight(), int(QFont::Normal));
  }

  void cancelledDialogsDoNothing() {
    ModalScript script;
    script.choose([](QObject&) { return false; });
    m_fixture->trigger("saveAsAction");
    script.choose([](QObject&) { return false; });
    m_fixture->trigger("importAction");
    QVERIFY(script.boxes().isEmpty());
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("第一签\n上上"));
  }

  void printAnsweredNoOpensNoDialog() {
    ModalScript script;
    script.answer(BoxAnswer::No);
    m_fixture->trigger("printAction");
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.shown()[0].text, QStringLiteral("准备开始打印吗?"));
    QCOMPARE(script.shown()[0].caption, QStringLiteral("打印"));
    QCOMPARE(script.shown()[0].buttons, BoxButtons::YesNo);
    QCOMPARE(script.shown()[0].icon, BoxIcon::Information);
  }

  void noPrinterIsReportedBeforeAnyDialog() {
    const ScopedOverride noPrinter = printerInstalled(false);
    ModalScript script;
    script.answer(BoxAnswer::Yes);
    m_fixture->trigger("printAction");
    QCOMPARE(script.shown().size(), 2);  // the question and the report, no print dialog
    const ModalEvent box = script.shown().last();
    QCOMPARE(box.text, QStringLiteral("打印错误，请检查打印设备！"));
    QCOMPARE(box.caption, QStringLiteral("打印错误"));
    QCOMPARE(box.icon, BoxIcon::Error);
  }

  // Text without a colour of its own beside text in the pane's colour: giving the first its colour
  // joins the two runs, which must neither hang nor lose text.
  void plainTextBesideTextInThePaneColourSavesAndPrints() {
    m_fixture->readingPane()->setFontColor(Qt::black);
    m_fixture->pane()->clear();
    QTextCursor cursor(m_fixture->pane()->document());
    cursor.insertText(QStringLiteral("甲"), QTextCharFormat());
    QTextCharFormat black;
    black.setForeground(QColor(Qt::black));
    cursor.insertText(QStringLiteral("乙"), black);
    cursor.insertText(QStringLiteral("丙"), QTextCharFormat());
    ModalScript script;
    chooseFile(script, path("mixed"), 1);
    m_fixture->trigger("saveAsAction");
    m_fixture->pane()->clear();
    chooseFile(script, path("mixed.rtf"), 1);
    m_fixture->trigger("importAction");
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("甲乙丙"));
    script.answer(BoxAnswer::Yes);
    script.choose([&](QObject& dialog) {
      QPrinter& printer = static_cast<PrintDialog&>(dialog).printer();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path("mixed.pdf"));
      return true;
    });
    m_fixture->trigger("printAction");
    QCOMPARE(pdfPages(path("mixed.pdf")), 1);
  }

  // An imported file is one content: undo does not take it apart run by run.
  void undoAfterAnImportKeepsTheFile() {
    writeFileBytes(path("runs.rtf"), "{\\rtf1\\ansi\\ansicpg936 a{\\b b}c\\par d{\\i e}\\par}");
    ModalScript script;
    chooseFile(script, path("runs.rtf"), 1);
    m_fixture->trigger("importAction");
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("abc\nde"));
    QVERIFY(!m_fixture->pane()->document()->isUndoAvailable());
    m_fixture->trigger("undoAction");
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("abc\nde"));
  }

  // Every line is printed whole, once, on one page: paragraphs that wrap over a page break gave
  // clipped strips at the foot of a page and lines in the text of two pages. The PDF's text, as
  // pdftotext (Debian poppler-utils) reads it, holds each paragraph's number once.
  void printsEachLineOnceAndWhole() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is missing");
    QTextDocument document;
    QFont font(QStringLiteral("AR PL UKai CN"));
    font.setPointSize(16);
    document.setDefaultFont(font);
    QStringList paragraphs;
    const int count = 400;
    for (int i = 1; i <= count; ++i) {
      paragraphs << QStringLiteral(
                        "第%1行天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕调阳云腾致雨"
                        "露结为霜金生丽水玉出昆冈剑号巨阙珠称夜光果珍李柰菜重芥姜海咸河淡")
                        .arg(i);
    }
    document.setPlainText(paragraphs.join(u'\n'));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("lines.pdf"));
    QVERIFY(printDocument(document, printer, QString()) > 10);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path("lines.pdf"), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QMap<int, int> seen;
    static const QRegularExpression number(QStringLiteral("第(\\d+)行"));
    for (auto match = number.globalMatch(printed); match.hasNext();) ++seen[match.next().captured(1).toInt()];
    QCOMPARE(seen.size(), count);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
      QVERIFY2(it.value() == 1, qPrintable(QString::number(it.key())));
    QCOMPARE(printed.count(QStringLiteral("淡")), count);  // every paragraph's last line too
  }

  // A print can be stopped between pages: it ends there and reports what it printed; one left to
  // run reports every page, the last at its end.
  void aPrintStopsBetweenPagesWhenAsked() {
    QTextDocument document;
    QStringList lines;
    for (int i = 0; i < 400; ++i) lines << QStringLiteral("第%1行").arg(i + 1);
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(12);
    document.setDefaultFont(font);
    document.setPlainText(lines.join(u'\n'));
    const auto printer = [&](const QString& name) {
      auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
      pdf->setOutputFormat(QPrinter::PdfFormat);
      pdf->setOutputFileName(path(name));
      return pdf;
    };
    QList<int> told;
    const auto whole = printer(QStringLiteral("whole.pdf"));
    const int pages = printDocument(document, *whole, QString(), [&](int printed) {
      told << printed;
      return true;
    });
    QVERIFY2(pages > 3, qPrintable(QString::number(pages)));
    QCOMPARE(told.size(), pages);
    QCOMPARE(told.back(), pages);
    told.clear();
    const auto stopped = printer(QStringLiteral("stopped.pdf"));
    QCOMPARE(printDocument(document, *stopped, QString(),
                           [&](int printed) {
                             told << printed;
                             return printed < 2;
                           }),
             2);
    QCOMPARE(told, QList<int>({1, 2}));
  }

  // A long reading printed to a PDF file fills the printable area page after page.
  void printsEveryPageOverThePrintableArea() {
    QStringList lines;
    for (int i = 0; i < 300; ++i) lines << QStringLiteral("第%1行 签诗解曰").arg(i + 1);
    m_fixture->pane()->setPlainText(lines.join(u'\n'));
    const QString pdf = path("print.pdf");
    ModalScript script;
    script.answer(BoxAnswer::Yes);
    script.choose([&](QObject& dialog) {
      QPrinter& printer = static_cast<PrintDialog&>(dialog).printer();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
      return true;
    });
    m_fixture->trigger("printAction");
    QCOMPARE(script.boxes().size(), 1);  // the question only, no error
    const int pages = pdfPages(pdf);
    QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
    // Laid out on its own over the same printable area with no margin, the text needs exactly as
    // many pages.
    QPrinter same(QPrinter::HighResolution);
    same.setOutputFormat(QPrinter::PdfFormat);
    same.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QTextDocument expected;
    expected.setDefaultFont(m_fixture->pane()->font());
    expected.setPlainText(lines.join(u'\n'));
    expected.documentLayout()->setPaintDevice(&same);
    expected.setDocumentMargin(0);
    expected.setPageSize(same.pageRect(QPrinter::DevicePixel).size());
    QCOMPARE(pages, expected.pageCount());
    // The same text with a margin of its own would need more pages than the printout used.
    QPrinter check(QPrinter::HighResolution);
    check.setOutputFormat(QPrinter::PdfFormat);
    check.setOutputFileName(path("check.pdf"));
    check.setPageMargins(QMarginsF(30, 30, 30, 30), QPageLayout::Millimeter);
    const std::unique_ptr<QTextDocument> copy(m_fixture->pane()->document()->clone());
    copy->setDefaultFont(m_fixture->pane()->font());
    QVERIFY(printDocument(*copy, check, QString()) > pages);
  }

  // A printout taller than Qt's fixed-point places reach (33.5 million device pixels: some 2,450
  // pages at 1200 dots per inch, here about 320 at 9600) has every line once: a 10 MB print
  // stopped three quarters through without a word.
  void aVeryTallPrintHasEveryLineOnce() {
    if (!havePdfTools()) QSKIP("poppler-utils is missing");
    QTextDocument document;
    fillNumberedLines(document, 20000);
    const auto printer = pdfPrinter(path("tall.pdf"));
    printer->setResolution(9600);
    printDocument(document, *printer, QString());
    const QMap<int, int> seen = lineNumbers(pdfText(path("tall.pdf")));
    QCOMPARE(seen.size(), 20000);
    QCOMPARE(seen.firstKey(), 1);
    QCOMPARE(seen.lastKey(), 20000);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
      QVERIFY2(it.value() == 1, qPrintable(QString::number(it.key())));
  }

  // One long paragraph printed from the pane of a first start: its print copy was laid out at the
  // pane's narrow width with the printer's metrics and never finished from half a megabyte on.
  void oneLongParagraphPrintsFromTheFirstStartPane() {
    if (!havePdfTools()) QSKIP("poppler-utils is missing");
    QString paragraph;
    for (int i = 0; paragraph.size() < 300000; ++i)
      paragraph += QStringLiteral("甲乙丙丁戊己庚辛壬癸%1").arg(i);
    m_fixture->pane()->setPlainText(paragraph);
    QCOMPARE(m_fixture->pane()->width(), 150);
    ModalScript script;
    script.answer(BoxAnswer::Yes);
    script.choose([&](QObject& dialog) {
      QPrinter& printer = static_cast<PrintDialog&>(dialog).printer();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path("paragraph.pdf"));
      return true;
    });
    m_fixture->trigger("printAction");
    QCOMPARE(script.boxes().size(), 1);  // the question only
    static const QRegularExpression space(QStringLiteral("\\s"));
    QCOMPARE(pdfText(path("paragraph.pdf")).remove(space), paragraph);
  }

  // A print stopped between pages sends nothing, to the printer or to the PDF file, and leaves no
  // file of its own behind; left to run, it sends one whole job.
  void aStoppedPrintSendsNothing_data() {
    QTest::addColumn<bool>("toFile");
    QTest::newRow("to a printer") << false;
    QTest::newRow("to a PDF file") << true;
  }
  void aStoppedPrintSendsNothing() {
    QFETCH(bool, toFile);
    const PrintSystemRecorder printSystem;
    QTextDocument document;
    fillNumberedLines(document, 400);
    const auto printer = pdfPrinter(toFile ? path("job.pdf") : QString());
    const QStringList before = QDir(path(".")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(printDocument(document, *printer, QString(), [](int printed) { return printed < 2; }), 2);
    QVERIFY(printSystem.jobs().isEmpty());
    QCOMPARE(QDir(path(".")).entryList(QDir::Files | QDir::Hidden), before);
    const int pages = printDocument(document, *printer, QString());
    QVERIFY2(pages > 2, qPrintable(QString::number(pages)));
    QCOMPARE(printSystem.jobs(), toFile ? QList<int>() : QList<int>{pages});
    QCOMPARE(QFile::exists(path("job.pdf")), toFile);
    if (toFile) QCOMPARE(pdfPages(path("job.pdf")), pages);
  }

  // 取消 in the print's progress: no job reaches the printer, and nothing is reported.
  void cancellingThePrintSendsNothing() {
    const PrintSystemRecorder printSystem;
    m_fixture->pane()->setPlainText(numberedLines(3000));
    ModalScript script;
    script.answer(BoxAnswer::Yes);
    script.choose([](QObject& dialog) {
      static_cast<PrintDialog&>(dialog).printer().setOutputFormat(QPrinter::PdfFormat);
      return true;
    });
    // The progress lets events through after the first page: the user's 取消 comes then.
    bool cancelled = false;
    QTimer::singleShot(0, &m_fixture->window(), [&] {
      if (auto* progress = m_fixture->window().findChild<QProgressDialog*>()) {
        progress->cancel();
        cancelled = true;
      }
    });
    m_fixture->trigger("printAction");
    QVERIFY(cancelled);
    QVERIFY(printSystem.jobs().isEmpty());
    QCOMPARE(script.boxes().size(), 1);  // the question only
  }

  // The pages asked for in the print dialog and no others, each as the whole printout has it.
  void aPageRangePrintsExactlyItsPages_data() {
    QTest::addColumn<QList<int>>("asked");
    QTest::newRow("3-4") << QList<int>{3, 4};
    QTest::newRow("2,5") << QList<int>{2, 5};
    QTest::newRow("the first") << QList<int>{1};
  }
  void aPageRangePrintsExactlyItsPages() {
    if (!havePdfTools()) QSKIP("poppler-utils is missing");
    QFETCH(QList<int>, asked);
    QTextDocument document;
    fillNumberedLines(document, 400);
    const auto whole = pdfPrinter(path("whole.pdf"));
    QVERIFY(printDocument(document, *whole, QString()) >= 5);
    const auto range = pdfPrinter(path("range.pdf"));
    QPageRanges pages;
    for (int page : asked) pages.addPage(page);
    range->setPrintRange(QPrinter::PageRange);
    range->setPageRanges(pages);
    QList<int> told;
    QCOMPARE(printDocument(document, *range, QString(),
                           [&](int printed) {
                             told << printed;
                             return true;
                           }),
             asked.size());
    QCOMPARE(told.size(), asked.size());
    QCOMPARE(pdfPages(path("range.pdf")), asked.size());
    for (qsizetype i = 0; i < asked.size(); ++i) {
      const int page = static_cast<int>(i) + 1;
      QCOMPARE(pdfText(path("range.pdf"), page, page), pdfText(path("whole.pdf"), asked[i], asked[i]));
    }
  }

  // A print that cannot be laid down whole says so, and leaves nothing where it was to go.
  void aPrintThatCannotFinishSaysSo() {
    ModalScript script;
    script.answer(BoxAnswer::Yes);
    script.choose([&](QObject& dialog) {
      QPrinter& printer = static_cast<PrintDialog&>(dialog).printer();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path("missing-folder/print.pdf"));
      return true;
    });
    m_fixture->trigger("printAction");
    QCOMPARE(script.boxes().size(), 2);
    QCOMPARE(script.boxes()[1].text, QStringLiteral("打印错误，请检查打印设备！"));
    QCOMPARE(script.boxes()[1].caption, QStringLiteral("打印错误"));
    QCOMPARE(script.boxes()[1].icon, BoxIcon::Error);
    QVERIFY(!QFile::exists(path("missing-folder")));
  }

  // Text without a colour of its own prints in the pane's font colour, as the pane shows it.
  void printsInThePaneFontColour() {
    if (!havePdfTools()) QSKIP("poppler-utils is missing");
    m_fixture->readingPane()->setFontColor(QColor(220, 0, 0));
    m_fixture->pane()->setPlainText(QStringLiteral("红字红字红字红字"));
    const auto printer = pdfPrinter(path("red.pdf"));
    m_fixture->readingPane()->print(*printer);
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), path("red.pdf"), path("red")});
    QVERIFY(render.waitForFinished(60000));
    const QImage page(path("red.png"));
    QVERIFY(!page.isNull());
    int red = 0;
    int dark = 0;  // black or blue, the colours of text drawn without the pane's
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QColor colour = page.pixelColor(x, y);
        if (colour.red() > 150 && colour.green() < 100 && colour.blue() < 100) ++red;
        if (colour.red() < 100 && colour.green() < 100) ++dark;
      }
    }
    QVERIFY2(red > 20 && dark == 0, qPrintable(QStringLiteral("%1 red, %2 dark").arg(red).arg(dark)));
  }
};

DIZOZ_TEST_MAIN(TestFiles)
#include "test_files.moc"
