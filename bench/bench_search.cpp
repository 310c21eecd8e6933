// Figures for 查阅 › 全文搜索 over all the program's texts (every lot, 推背图 text and prophecy
// text): the wait from the command to the shown window, which reads the texts once, and then the
// wait per keystroke, from a character typed to the list of lines found painted, at the window's
// first-start size.

#include "BenchSupport.h"
#include "core/platform/AppPath.h"
#include "core/platform/ProgramVersion.h"
#include "core/platform/ScopedOverride.h"
#include "ui/platform/Application.h"
#include "ui/platform/Modal.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application app(argc, argv);
  setApplicationTitle(kProgramTitle);
  QTemporaryDir folder;
  QDir(folder.path()).mkpath(QStringLiteral("dat"));
  const ScopedOverride executable(executablePathOverride(), folder.filePath(QStringLiteral("chengxin")));
  MainWindow window;
  window.show();
  QCoreApplication::processEvents();

  PaintWatch watch;
  QTreeView* list = nullptr;
  const double opened = untilPainted(watch, [&] {
    window.findChild<QAction*>(QStringLiteral("searchAction"))->trigger();
    list = window.findChild<QTreeView*>(QStringLiteral("searchResults"));
    list->viewport()->installEventFilter(&watch);
  });
  std::printf("search window, command to shown (560 x 440, every text read): %.1f ms\n", opened);

  auto* words = window.findChild<QLineEdit*>(QStringLiteral("searchWords"));
  auto* count = window.findChild<QLabel*>(QStringLiteral("searchCount"));
  std::vector<double> all;
  // Typed one character at a time, as a user types them: Simplified, Traditional, a common
  // character found in hundreds of lines, and words parted by a space.
  std::printf("per keystroke, from the character typed to the lines found drawn (ms):\n");
  for (const QString& typed : {QStringLiteral("春风和气"), QStringLiteral("後來"), QStringLiteral("之"),
                               QStringLiteral("功名 婚姻"), QStringLiteral("籤詩")}) {
    words->clear();
    QCoreApplication::processEvents();
    std::printf("  %-10s", qPrintable(typed));
    for (qsizetype i = 1; i <= typed.size(); ++i) {
      const double ms = untilPainted(watch, [&] { words->setText(typed.left(i)); });
      all.push_back(ms);
      std::printf(" %6.2f", ms);
    }
    std::printf("   %s\n", qPrintable(count->text()));
  }
  std::sort(all.begin(), all.end());
  std::printf("per keystroke: median %.2f ms, slowest %.2f ms, over %zu keystrokes\n", all[all.size() / 2],
              all.back(), all.size());
  return 0;
}
