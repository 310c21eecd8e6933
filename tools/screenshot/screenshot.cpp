// Grabs the main window as a user first sees it and saves it as a PNG; with --scripts, the main
// window with a 黄大仙 reading, the draw dialog and the cup-casting dialog in each of the three
// scripts.
//   screenshot OUTPUT.png
//   screenshot --scripts FOLDER     (writes main-, draw- and cup-<script>.png)

#include "core/platform/AppPath.h"
#include "core/platform/ProgramVersion.h"
#include "core/platform/ScopedOverride.h"
#include "core/platform/Script.h"
#include "core/shell/ProgramFiles.h"
#include "ui/divination/LotDrawDialog.h"
#include "ui/platform/Application.h"
#include "ui/platform/Modal.h"
#include "ui/shell/MainWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <iostream>

namespace {

bool save(QWidget& widget, const QString& path) {
  QCoreApplication::processEvents();
  if (widget.grab().save(path)) return true;
  std::cerr << "screenshot: cannot write " << path.toStdString() << '\n';
  return false;
}

// A first start on a program folder of its own, with the given settings file.
bool shootScript(const QString& folder, const QString& name, int script) {
  QTemporaryDir program;
  QDir(program.path()).mkpath(QStringLiteral("dat"));
  QFile settings(program.filePath(kSettingsFile));
  if (!settings.open(QIODevice::WriteOnly)) return false;
  settings.write(
      QStringLiteral("[window]\r\nleft=40\r\ntop=40\r\nwidth=879\r\nheight=600\r\n[text]\r\nscript=%1\r\n"
                     "[qian]\r\nsel=1\r\n")
          .arg(script)
          .toLatin1());
  settings.close();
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

}  // namespace

int main(int argc, char** argv) {
  Application app(argc, argv);
  setApplicationTitle(kProgramTitle);
  if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--scripts")) {
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    const bool ok = shootScript(folder, QStringLiteral("simplified"), 0) &&
                    shootScript(folder, QStringLiteral("hongkong"), 1) &&
                    shootScript(folder, QStringLiteral("taiwan"), 2);
    return ok ? 0 : 1;
  }
  if (argc != 2) {
    std::cerr << "usage: screenshot OUTPUT.png | screenshot --scripts FOLDER\n";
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
