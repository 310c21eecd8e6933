// Figures for the user's wait after 打印: from the print dialog's OK to the whole job handed over
// (here a PDF file), printed from the pane of the window of a first start (134 pixels wide), for
// documents of short paragraphs and of one paragraph. The time per megabyte should not grow with
// the size: 5 MB should take at most 1.2 times as long per megabyte as 1 MB.

#include "BenchSupport.h"
#include "core/platform/AppPath.h"
#include "core/platform/Gbk.h"
#include "core/platform/ProgramVersion.h"
#include "core/platform/ScopedOverride.h"
#include "ui/platform/Application.h"
#include "ui/platform/CommonDialogs.h"
#include "ui/platform/Modal.h"
#include "ui/platform/TextFlowLayout.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ReadingPane.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <cstdio>
#include <map>

namespace {

constexpr qint64 kMegabyte = 1000000;

// About megabytes of GBK text in lines of about 100 bytes, each its own paragraph or all of them
// one paragraph.
QByteArray textOf(int megabytes, bool oneParagraph) {
  QByteArray bytes;
  bytes.reserve(megabytes * kMegabyte + 200);
  for (int n = 0; bytes.size() < megabytes * kMegabyte; ++n) {
    QString line;
    for (int i = 0; i < 48; ++i) line += kFiller[(n * 7 + i * 3) % kFiller.size()];
    bytes += toGbk(line);
    if (!oneParagraph) bytes += "\r\n";
  }
  return bytes;
}

void write(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

void waitForTheLayout(const QTextEdit& pane) {
  const auto* layout = qobject_cast<const TextFlowLayout*>(pane.document()->documentLayout());
  while (layout && !layout->isComplete()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application app(argc, argv);
  setApplicationTitle(kProgramTitle);
  QTemporaryDir folder;
  // A program folder without settings: the window of a first start.
  const ScopedOverride executable(executablePathOverride(), folder.filePath(QStringLiteral("chengxin")));
  MainWindow window;
  window.show();
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  auto* pane = window.findChild<QTextEdit*>(QStringLiteral("RedtOut"));
  auto* readingPane = window.findChild<ReadingPane*>(QStringLiteral("readingPane"));

  std::printf("打印 from the pane of a first start (%d pixels wide) to a PDF file, from the dialog's OK\n\n",
              pane->viewport()->width());
  std::printf("  %-15s %4s  %9s  %6s  %9s\n", "shape", "MB", "print ms", "pages", "ms per MB");
  for (const bool oneParagraph : {false, true}) {
    std::map<int, double> perMegabyte;
    for (const int megabytes : {1, 5, 10, 50}) {
      const QString name = folder.filePath(QStringLiteral("print.txt"));
      write(name, textOf(megabytes, oneParagraph));
      readingPane->importFile(name);
      waitForTheLayout(*pane);
      ModalScript script;
      script.answer(BoxAnswer::Yes);
      int pages = 0;
      script.choose([&](QObject& dialog) {
        QPrinter& printer = static_cast<PrintDialog&>(dialog).printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("print.pdf")));
        return true;
      });
      QAction* print = window.findChild<QAction*>(QStringLiteral("printAction"));
      const ScopedOverride printer(printerCheckOverride(), std::function<bool()>([] { return true; }));
      double milliseconds = 0;
      {
        QElapsedTimer clock;
        // The question and the dialog are answered at once; the time is the print's.
        clock.start();
        print->trigger();
        milliseconds = clock.nsecsElapsed() / 1e6;
      }
      QFile pdf(folder.filePath(QStringLiteral("print.pdf")));
      if (pdf.open(QIODevice::ReadOnly)) pages = static_cast<int>(pdf.readAll().count("/Type /Page\n"));
      perMegabyte[megabytes] = milliseconds / megabytes;
      std::printf("  %-15s %4d  %9.0f  %6d  %9.0f\n", oneParagraph ? "one paragraph" : "short paragraphs",
                  megabytes, milliseconds, pages, milliseconds / megabytes);
      std::fflush(stdout);
    }
    std::printf("  %s: 5 MB takes %.2fx the time per MB of 1 MB\n\n",
                oneParagraph ? "one paragraph" : "short paragraphs", perMegabyte[5] / perMegabyte[1]);
  }
  return 0;
}
