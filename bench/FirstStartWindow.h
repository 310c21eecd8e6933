#pragma once
// The main window as a first start shows it, for the benchmarks of the user's wait: on a program
// folder without settings, so at its first size (a 600-pixel client area, a 134-pixel pane beside
// the 450-pixel tab strip), shown and laid out.

#include "core/platform/AppPath.h"
#include "core/platform/ProgramVersion.h"
#include "core/platform/ScopedOverride.h"
#include "ui/platform/Modal.h"
#include "ui/shell/MainWindow.h"

#include <QCoreApplication>
#include <QTemporaryDir>

class FirstStartWindow final {
 public:
  FirstStartWindow() : m_executable(executablePathOverride(), m_folder.filePath(QStringLiteral("chengxin"))) {
    setApplicationTitle(kProgramTitle);
    m_window.show();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  }

  MainWindow& window() { return m_window; }
  // A file in a folder of its own, for the documents the benchmark makes.
  QString path(const QString& name) const { return m_folder.filePath(name); }

 private:
  QTemporaryDir m_folder;
  ScopedOverride m_executable;
  MainWindow m_window;
};
