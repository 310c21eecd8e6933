#pragma once
// A shown main window on a program folder of its own, with a one-picture store and a reading in
// its pane: the fixture of the pane's command tests.

#include "TestSupport.h"
#include "core/content/ContentStore.h"
#include "ui/shell/MainWindowProbe.h"
#include "ui/shell/MainWindow.h"

#include <QTextEdit>

class PaneWindow final {
 public:
  explicit PaneWindow(const QString& reading)
      : m_store({{"GUANDI", flatJpeg()}}, {}), m_scope(m_store) {
    m_window = std::make_unique<TFrmMain>();
    m_window->show();
    probe(*m_window).redtOut->setPlainText(reading);
  }

  TFrmMain* window() const { return m_window.get(); }
  QString path(const QString& name) const { return m_folder.path(name); }

 private:
  ProgramFolder m_folder;
  ContentStore m_store;
  ScopedContentStore m_scope;
  std::unique_ptr<TFrmMain> m_window;
};
