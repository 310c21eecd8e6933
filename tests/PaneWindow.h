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
      : store_({{"GUANDI", FlatJpeg()}}, {}), scope_(store_) {
    window_ = std::make_unique<TFrmMain>();
    window_->show();
    Probe(*window_).RedtOut->setPlainText(reading);
  }

  TFrmMain* Window() const { return window_.get(); }
  QString Path(const QString& name) const { return folder_.Path(name); }

 private:
  ProgramFolder folder_;
  ContentStore store_;
  ScopedContentStore scope_;
  std::unique_ptr<TFrmMain> window_;
};
