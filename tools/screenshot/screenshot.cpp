// Grabs the main window as a user first sees it and saves it as a PNG; with --scripts, the main
// window with a 黄大仙 reading, the draw dialog and the cup-casting dialog in each of the three
// scripts; with --lookup, the windows of 查阅 (the journal with its chart, 查签, a search) in each.
//   screenshot OUTPUT.png
//   screenshot --scripts FOLDER     (writes main-, draw- and cup-<script>.png)
//   screenshot --lookup FOLDER      (writes journal-, chart-, lookup- and search-<script>.png)

#include "core/content/ContentStore.h"
#include "core/platform/AppPath.h"
#include "core/platform/ProgramVersion.h"
#include "core/platform/ScopedOverride.h"
#include "core/platform/Script.h"
#include "core/shell/Journal.h"
#include "core/shell/ProgramFiles.h"
#include "ui/divination/LotDrawDialog.h"
#include "ui/platform/Application.h"
#include "ui/platform/Modal.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeView>

#include <iostream>

namespace {

bool save(QWidget& widget, const QString& path) {
  QCoreApplication::processEvents();
  if (widget.grab().save(path)) return true;
  std::cerr << "screenshot: cannot write " << path.toStdString() << '\n';
  return false;
}

// A program folder's dat/ with a settings file that shows the main window at 40, 40 in the script,
// followed by more lines.
bool writeSettings(const QTemporaryDir& program, int script, const QString& more) {
  QDir(program.path()).mkpath(QStringLiteral("dat"));
  QFile settings(program.filePath(kSettingsFile));
  if (!settings.open(QIODevice::WriteOnly)) return false;
  settings.write(
      (QStringLiteral("[window]\r\nleft=40\r\ntop=40\r\nwidth=879\r\nheight=600\r\n[text]\r\nscript=%1\r\n")
           .arg(script) +
       more)
          .toLatin1());
  return true;
}

// A first start on a program folder of its own, with the given settings file.
bool shootScript(const QString& folder, const QString& name, int script) {
  QTemporaryDir program;
  if (!writeSettings(program, script, QStringLiteral("[qian]\r\nsel=1\r\n"))) return false;
  const ScopedOverride executable(executablePathOverride(), program.filePath(QStringLiteral("chengxin")));
  bool ok = true;
  {
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    ModalScript modal;
    modal.drive([&](QWidget& dialog) {
      auto* draw = dialog.findChild<QPushButton*>(QStringLiteral("drawButton"));
      draw->click();
      draw->click();
      dialog.findChild<QComboBox*>(QStringLiteral("lotList"))->setCurrentIndex(6);  // lot 7
      ok = save(dialog, QDir(folder).filePath(QStringLiteral("draw-%1.png").arg(name))) && ok;
      dialog.findChild<QPushButton*>(QStringLiteral("interpretButton"))->click();
    });
    window.findChild<QPushButton*>(QStringLiteral("drawButton"))->click();
    ok = save(window, QDir(folder).filePath(QStringLiteral("main-%1.png").arg(name))) && ok;
    // Again with one holy cup asked for: the cup-casting dialog in the place's words.
    modal.drive([&](QWidget& dialog) {
      auto* draw = dialog.findChild<QPushButton*>(QStringLiteral("drawButton"));
      draw->click();
      draw->click();
      dialog.findChild<QComboBox*>(QStringLiteral("cupList"))->setCurrentIndex(1);
      dialog.findChild<QPushButton*>(QStringLiteral("interpretButton"))->click();
    });
    modal.drive([&](QWidget& dialog) {
      ok = save(dialog, QDir(folder).filePath(QStringLiteral("cup-%1.png").arg(name))) && ok;
    });
    window.findChild<QPushButton*>(QStringLiteral("drawButton"))->click();
  }
  setCurrentScript(TextScript::Simplified);
  return ok;
}

// A journal of a few weeks' readings, each with the kind of note a user writes.
void writeJournal(const QString& fileName) {
  struct Reading {
    int system;
    int lotIndex;
    int daysAgo;
    std::optional<JournalCups> cups;
    bool lookedUp;
    const char* note;
  };
  const Reading readings[] = {
      {0, 12, 40, JournalCups{3, 5, 4}, false, "问今年开铺面可否。\n秋后开张，生意尚可。"},
      {2, 3, 33, JournalCups{0, 0, 0}, false, "问母亲的病。"},
      {1, 0, 27, std::nullopt, true, "在黄大仙祠求得，回家再看一遍。"},
      {6, 5, 20, JournalCups{1, 2, 1}, false, ""},
      {0, 1, 14, JournalCups{2, 2, 2}, false, "问考期。\n放榜得中。"},
      {3, 7, 9, JournalCups{0, 0, 0}, false, "替舅父问出海的日子。"},
      {4, 120, 5, JournalCups{0, 0, 0}, false, ""},
      {2, 41, 2, JournalCups{1, 1, 1}, false, "问行人：三日后果然有信。"},
      {1, 50, 0, JournalCups{0, 0, 0}, false, "问合伙之事。"},
  };
  Journal journal(fileName);
  const qint64 now = QDateTime(QDate(2025, 3, 20), QTime(20, 15)).toSecsSinceEpoch();
  for (const Reading& reading : readings) {
    JournalEntry entry = readingEntry(reading.system, reading.lotIndex, builtInContent());
    entry.at = now - reading.daysAgo * 86400LL - reading.lotIndex * 97LL;
    entry.cups = reading.cups;
    entry.lookedUp = reading.lookedUp;
    entry.note = QString::fromUtf8(reading.note);
    journal.add(entry);
  }
}

QAction* action(QWidget& window, const char* name) {
  return window.findChild<QAction*>(QString::fromLatin1(name));
}

// The windows of 查阅 on a program folder of its own, in a script.
bool shootLookup(const QString& folder, const QString& name, int script) {
  QTemporaryDir program;
  if (!writeSettings(program, script, QString())) return false;
  writeJournal(program.filePath(QStringLiteral("dat/journal.sqlite")));
  const ScopedOverride executable(executablePathOverride(), program.filePath(QStringLiteral("chengxin")));
  const auto file = [&](const char* kind) {
    return QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(QString::fromLatin1(kind), name));
  };
  bool ok = true;
  {
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    action(window, "journalAction")->trigger();
    auto* journal = window.findChild<QWidget*>(QStringLiteral("journalWindow"));
    auto* list = journal->findChild<QTreeView*>(QStringLiteral("journalList"));
    list->setCurrentIndex(list->model()->index(1, 0));
    ok = save(*journal, file("journal")) && ok;
    ok = save(*journal->findChild<QWidget*>(QStringLiteral("journalChart")), file("chart")) && ok;
    journal->close();

    ModalScript modal;
    modal.drive([&](QWidget& dialog) {
      dialog.findChild<QComboBox*>(QStringLiteral("systemList"))->setCurrentIndex(1);
      emit dialog.findChild<QComboBox*>(QStringLiteral("systemList"))->activated(1);
      dialog.findChild<QSpinBox*>(QStringLiteral("lotNumber"))->setValue(38);
      ok = save(dialog, file("lookup")) && ok;
    });
    action(window, "lookUpAction")->trigger();

    action(window, "searchAction")->trigger();
    auto* search = window.findChild<QWidget*>(QStringLiteral("searchWindow"));
    search->findChild<QLineEdit*>(QStringLiteral("searchWords"))->setText(QStringLiteral("春風"));
    ok = save(*search, file("search")) && ok;
    search->close();
  }
  setCurrentScript(TextScript::Simplified);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  Application app(argc, argv);
  setApplicationTitle(kProgramTitle);
  const QString mode = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (mode == QStringLiteral("--scripts") || mode == QStringLiteral("--lookup")) {
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    const auto shoot = mode == QStringLiteral("--scripts") ? shootScript : shootLookup;
    const bool ok = shoot(folder, QStringLiteral("simplified"), 0) &&
                    shoot(folder, QStringLiteral("hongkong"), 1) &&
                    shoot(folder, QStringLiteral("taiwan"), 2);
    return ok ? 0 : 1;
  }
  if (argc != 2) {
    std::cerr << "usage: screenshot OUTPUT.png | screenshot --scripts FOLDER | screenshot --lookup FOLDER\n";
    return 2;
  }
  // An empty program folder: the window comes up as on a first start.
  QTemporaryDir folder;
  const ScopedOverride executable(executablePathOverride(), folder.filePath(QStringLiteral("chengxin")));
  MainWindow window;
  window.show();
  QCoreApplication::processEvents();
  return save(window, QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
