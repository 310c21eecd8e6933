// Figures for the user's wait after 打印: from the print dialog's OK to the whole job handed over
// (here a PDF file), printed from the pane of the window of a first start (134 pixels wide), for
// documents of short paragraphs and of one paragraph. The time per megabyte should not grow with
// the size: 5 MB should take at most 1.2 times as long per megabyte as 1 MB.

#include "BenchSupport.h"
#include "FirstStartWindow.h"
#include "core/platform/ScopedOverride.h"
#include "ui/platform/Application.h"
#include "ui/platform/CommonDialogs.h"
#include "ui/platform/TextFlowLayout.h"
#include "ui/shell/ReadingPane.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

void waitForTheLayout(const QTextEdit& pane) {
  const auto* layout = qobject_cast<const TextFlowLayout*>(pane.document()->documentLayout());
  while (layout && !layout->isComplete()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application app(argc, argv);
  FirstStartWindow firstStart;
  MainWindow& window = firstStart.window();
  auto* pane = window.findChild<QTextEdit*>(QStringLiteral("RedtOut"));
  auto* readingPane = window.findChild<ReadingPane*>(QStringLiteral("readingPane"));

  std::printf("打印 from the pane of a first start (%d pixels wide) to a PDF file, from the dialog's OK\n\n",
              pane->viewport()->width());
  std::printf("  %-15s %4s  %9s  %6s  %9s\n", "shape", "MB", "print ms", "pages", "ms per MB");
  for (const bool oneParagraph : {false, true}) {
    std::map<int, double> perMegabyte;
    for (const int megabytes : {1, 5, 10, 50}) {
      const QString name = firstStart.path(QStringLiteral("print.txt"));
      writeFile(name, gbkText(megabytes, oneParagraph));
      readingPane->importFile(name);
      waitForTheLayout(*pane);
      QAction* print = window.findChild<QAction*>(QStringLiteral("printAction"));
      const ScopedOverride printer(printerCheckOverride(), std::function<bool()>([] { return true; }));
      // The smaller prints, which the figure per megabyte compares, at their fastest of three:
      // the machine's other work comes and goes.
      double milliseconds = 0;
      for (int run = 0; run < (megabytes <= 5 ? 3 : 1); ++run) {
        ModalScript script;
        script.answer(BoxAnswer::Yes);
        script.choose([&](QObject& dialog) {
          QPrinter& chosen = static_cast<PrintDialog&>(dialog).printer();
          chosen.setOutputFormat(QPrinter::PdfFormat);
          chosen.setOutputFileName(firstStart.path(QStringLiteral("print.pdf")));
          return true;
        });
        QElapsedTimer clock;
        // The question and the dialog are answered at once; the time is the print's.
        clock.start();
        print->trigger();
        const double taken = clock.nsecsElapsed() / 1e6;
        milliseconds = run == 0 ? taken : std::min(milliseconds, taken);
      }
      int pages = 0;
      QFile pdf(firstStart.path(QStringLiteral("print.pdf")));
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
