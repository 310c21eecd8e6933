// Figures for writing and reading RTF, on formatted Chinese documents of about 1, 2.5 and 5 MB,
// in short paragraphs and as one paragraph broken by line breaks: the times should grow linearly.
// Reading goes into a rich-text edit's document. bench_import times the user's wait for an import
// into the shown pane, bench_print that for a print.

#include "BenchSupport.h"
#include "core/platform/Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cstdio>
#include <functional>

namespace {

QTextCharFormat runFormat(int n) {
  static const QStringList families = {QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("楷体"),
                                       QStringLiteral("DejaVu Sans")};
  static const QColor colors[] = {QColor(), QColor(0xcc, 0, 0), QColor(0, 0x66, 0), QColor(0, 0, 0xcc)};
  QTextCharFormat format;
  format.setFontFamilies({families[n % families.size()]});
  format.setFontPointSize(9 + (n % 5) * 1.5);
  format.setFontWeight(n % 3 == 0 ? QFont::Bold : QFont::Normal);
  format.setFontItalic(n % 4 == 1);
  format.setFontUnderline(n % 7 == 2);
  if (colors[n % 4].isValid()) format.setForeground(colors[n % 4]);
  return format;
}

// paragraphs of five runs each; with oneParagraph they are lines of a single paragraph.
void build(QTextDocument& document, int paragraphs, bool oneParagraph) {
  QFont pane(QStringLiteral("宋体"));
  pane.setPointSizeF(10.5);
  document.setDefaultFont(pane);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  int n = 0;
  for (int p = 0; p < paragraphs; ++p) {
    if (p > 0 && oneParagraph) cursor.insertText(QString(QChar::LineSeparator));
    if (p > 0 && !oneParagraph) cursor.insertBlock();
    for (int r = 0; r < 5; ++r, ++n) {
      const int length = 12 + n % 17;
      QString text;
      for (int i = 0; i < length; ++i) text += kFiller[(n * 7 + i * 3) % kFiller.size()];
      if (r == 2) text += QStringLiteral(" No.%1 ").arg(n);
      cursor.insertText(text, runFormat(n));
    }
  }
  cursor.endEditBlock();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  // Bytes of RTF per paragraph, to size the documents.
  QTextDocument sample;
  build(sample, 200, false);
  const double bytesPerParagraph = writeRtf(sample).size() / 200.0;
  // Fonts are loaded on the first layout; keep that out of the figures.
  sample.documentLayout()->pageCount();

  std::printf("%-14s %6s %8s %8s   %s\n", "shape", "MB", "save ms", "load ms", "per MB: save / load ms");
  for (const bool oneParagraph : {false, true}) {
    for (const double megabytes : {1.0, 2.5, 5.0}) {
      const int paragraphs = static_cast<int>(megabytes * 1024 * 1024 / bytesPerParagraph);
      QTextDocument original;
      build(original, paragraphs, oneParagraph);
      QByteArray rtf;
      const double save = milliseconds([&] { rtf = writeRtf(original); });
      QTextEdit pane;
      pane.setAcceptRichText(true);
      const double load = milliseconds([&] { readRtf(rtf, *pane.document()); });
      const double size = rtf.size() / (1024.0 * 1024.0);
      std::printf("%-14s %6.2f %8.1f %8.1f   %.1f / %.1f\n", oneParagraph ? "one paragraph" : "paragraphs",
                  size, save, load, save / size, load / size);
    }
  }
  return 0;
}
