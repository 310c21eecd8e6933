// Figures for the journal window (查阅 › 求签记录): the user's wait from the command to the first
// screen of the shown window, at the size a first start gives it, on an empty journal and on one of
// 100,000 entries (the goal: within 3 times the empty one); then a sort and a filter on the long one.

#include "BenchSupport.h"
#include "core/content/ContentStore.h"
#include "core/platform/AppPath.h"
#include "core/platform/ProgramVersion.h"
#include "core/platform/ScopedOverride.h"
#include "core/shell/Journal.h"
#include "ui/platform/Application.h"
#include "ui/platform/Modal.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>

namespace {

void writeEntries(const QString& fileName, int count) {
  Journal journal(fileName);
  QList<JournalEntry> entries;
  entries.reserve(count);
  const QStringList grades = {"上上", "上吉", "中吉", "中平", "中下", "下下", ""};
  for (int n = 1; n <= count; ++n) {
    JournalEntry entry;
    entry.id = n;
    entry.at = 1700000000 + n * 600;
    entry.system = n % 7;
    entry.lotIndex = n % 32;
    entry.lotNumber = entry.lotIndex + 1;
    entry.label = QStringLiteral("第%1签").arg(entry.lotNumber);
    entry.grade = grades[n % grades.size()];
    entry.cups = JournalCups{n % 4, n % 4 + n % 3, n % 4};
    entry.note = n % 3 == 0 ? kFiller.mid(n % 40, 20) : QString();
    entries.append(entry);
  }
  journal.restore(entries);
}

struct Opening {
  double firstScreen = 0;
  double sort = 0;
  double filter = 0;
};

// A main window on a program folder of its own with entries in its journal; the journal window
// opened from its menu, timed to the end of the list's first paint.
Opening openJournal(int entries, bool sortAndFilter) {
  QTemporaryDir folder;
  QDir(folder.path()).mkpath(QStringLiteral("dat"));
  if (entries >= 0) writeEntries(folder.filePath(QStringLiteral("dat/journal.sqlite")), entries);
  const ScopedOverride executable(executablePathOverride(), folder.filePath(QStringLiteral("chengxin")));
  Opening figures;
  MainWindow window;
  window.show();
  QCoreApplication::processEvents();
  PaintWatch watch;
  QTreeView* list = nullptr;
  const auto timed = [&](const std::function<void()>& command) { return untilPainted(watch, command); };
  figures.firstScreen = timed([&] {
    window.findChild<QAction*>(QStringLiteral("journalAction"))->trigger();
    list = window.findChild<QTreeView*>(QStringLiteral("journalList"));
    list->viewport()->installEventFilter(&watch);
  });
  if (sortAndFilter) {
    QCoreApplication::processEvents();  // the rest of the list read, as the window does after its first
                                        // screen
    figures.sort = timed([&] { list->sortByColumn(3, Qt::AscendingOrder); });  // by grade
    auto* words = window.findChild<QLineEdit*>(QStringLiteral("noteFilter"));
    figures.filter = timed([&] { words->setText(kFiller.mid(5, 2)); });
  }
  window.close();
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application app(argc, argv);
  setApplicationTitle(kProgramTitle);
  // The SQLite driver, the fonts and the window classes are loaded once for every opening after.
  openJournal(-1, false);
  const Opening empty = openJournal(0, false);
  const Opening full = openJournal(100000, true);
  std::printf("journal window, command to first screen (800 x 460):\n");
  std::printf("  empty journal          %7.1f ms\n", empty.firstScreen);
  std::printf("  100,000 entries        %7.1f ms  (%.2fx the empty one; goal 3x at most)\n", full.firstScreen,
              full.firstScreen / empty.firstScreen);
  std::printf("  then sorted by grade   %7.1f ms\n", full.sort);
  std::printf("  then a note's word     %7.1f ms\n", full.filter);
  return full.firstScreen <= 3 * empty.firstScreen ? 0 : 1;
}
