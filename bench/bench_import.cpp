// Figures for importing files into the shown reading pane: GBK text files of 1, 10 and 50 MB (the
// time should grow linearly), and a 5 MB RTF file into the shown pane next to reading the same
// file into a detached document.

#include "BenchSupport.h"
#include "core/platform/Gbk.h"
#include "core/platform/Rtf.h"
#include "ui/shell/ReadingPane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace {

// About megabytes of GBK text in lines of about 100 bytes.
QByteArray textOf(int megabytes) {
  QByteArray bytes;
  for (int n = 0; bytes.size() < megabytes * 1000000LL; ++n) {
    QString line;
    for (int i = 0; i < 48; ++i) line += kFiller[(n * 7 + i * 3) % kFiller.size()];
    bytes += toGbk(line) + "\r\n";
  }
  return bytes;
}

QByteArray rtfOf(int megabytes) {
  QTextDocument document;
  QTextCursor cursor(&document);
  const QByteArray text = textOf(1);
  const QString lines = fromGbk(text);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  QByteArray rtf;
  while (rtf.size() < megabytes * 1000000LL) {
    cursor.insertText(lines.left(20000), bold);
    cursor.insertText(lines.mid(20000, 20000), QTextCharFormat());
    rtf = writeRtf(document);
  }
  return rtf;
}

void write(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  QWidget window;
  ReadingPane pane(&window);
  pane.editor()->resize(600, 600);
  window.resize(600, 600);
  window.show();
  QApplication::processEvents();

  std::printf("text import into the shown pane\n");
  for (int megabytes : {1, 10, 50}) {
    const QString name = folder.filePath(QStringLiteral("text.txt"));
    write(name, textOf(megabytes));
    const double ms = milliseconds([&] {
      pane.importFile(name);
      QApplication::processEvents();
    });
    std::printf("  %2d MB: %8.0f ms  (%.0f ms per MB)\n", megabytes, ms, ms / megabytes);
  }

  const QByteArray rtf = rtfOf(5);
  const QString name = folder.filePath(QStringLiteral("five.rtf"));
  write(name, rtf);
  const double detached = milliseconds([&] {
    QTextDocument document;
    readRtf(rtf, document);
  });
  const double shown = milliseconds([&] {
    pane.importFile(name);
    QApplication::processEvents();
  });
  std::printf("RTF of %.1f MB: detached %.0f ms, into the shown pane %.0f ms (%.2fx)\n", rtf.size() / 1e6,
              detached, shown, shown / detached);
  return 0;
}
