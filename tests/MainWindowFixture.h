#pragma once
// The main window as most window tests want it: on a program folder of its own, over a small
// content store of its own in place of the built-in one. Controls are found by their object names.
// The ritual's sounds are written to a log of the fixture's, never played.

#include "TestSupport.h"
#include "core/content/ContentStore.h"
#include "ui/divination/RitualSounds.h"
#include "ui/platform/CommonDialogs.h"
#include "ui/platform/Controls.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ReadingPane.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

// The six system pictures, each of one flat colour and as wide as its place in the list plus 10,
// so that the picture shown tells which one was loaded.
inline const QList<QPair<QByteArray, QColor>> kSystemPictureColours = {
    {"GUANDI", QColor(220, 20, 20)}, {"HDX", QColor(20, 220, 20)},    {"GUANYIN", QColor(20, 20, 220)},
    {"MAZU", QColor(220, 220, 20)},  {"ZHUGE", QColor(20, 220, 220)}, {"TONGYONG", QColor(220, 20, 220)},
};

// A store of the six system pictures; the one named broken holds bytes that are no JPEG.
inline ContentStore systemPictureStore(const QByteArray& broken = {}) {
  std::map<QByteArray, QByteArray> items;
  for (qsizetype i = 0; i < kSystemPictureColours.size(); ++i) {
    const auto& [name, colour] = kSystemPictureColours[i];
    items[name] = name == broken ? QByteArray("broken") : flatJpeg(10 + static_cast<int>(i), 16, colour);
  }
  return ContentStore(std::move(items), {});
}

// A main window's client area: below its menu bar, as the settings store it.
inline QSize clientSize(const QMainWindow& window) {
  return {window.width(), window.height() - window.menuBar()->sizeHint().height()};
}

// One fixture at a time: each puts its store and program folder in place of the last.
class MainWindowFixture final {
 public:
  explicit MainWindowFixture(ContentStore store = systemPictureStore())
      : m_store(std::move(store)),
        m_scope(contentStoreOverride(), &m_store),
        m_styleSheet([] { return qApp->styleSheet(); },
                     [](const QString& sheet) { qApp->setStyleSheet(sheet); }, qApp->styleSheet()) {}

  // A new main window in place of the one before, shown unless told otherwise.
  MainWindow& open(bool show = true) {
    m_window.reset();
    m_window = std::make_unique<MainWindow>();
    if (show) m_window->show();
    return *m_window;
  }
  // Closes the window and forgets it, as the program's end does.
  void close() {
    if (m_window) m_window->close();
    m_window.reset();
  }

  MainWindow& window() const { return *m_window; }
  template <typename T = QWidget>
  T* control(const char* name) const {
    return child<T>(*m_window, name);
  }
  void trigger(const char* action) const { control<QAction>(action)->trigger(); }
  QTextEdit* pane() const { return control<QTextEdit>("RedtOut"); }
  ReadingPane* readingPane() const { return control<ReadingPane>("readingPane"); }
  TabControl* systemTabs() const { return control<TabControl>("TabQian"); }

  const ProgramFolder& folder() const { return m_folder; }
  // What the ritual's sounds would have played, one line a sound ("start rattle" …).
  const QStringList& soundLog() const { return m_soundLog; }
  QString path(const QString& name) const { return m_folder.path(name); }

 private:
  ProgramFolder m_folder;
  ContentStore m_store;
  ScopedOverride m_scope;
  ScopedOverride m_styleSheet;
  QStringList m_soundLog;
  RitualSounds m_sounds{QStringLiteral(":/sounds/"), &m_soundLog};
  ScopedOverride m_soundScope{ritualSoundsOverride(), &m_sounds};
  std::unique_ptr<MainWindow> m_window;
};

// The print system as the print dialog asks it whether a printer is installed.
inline ScopedOverride printerInstalled(bool installed) {
  return {printerCheckOverride(), std::function<bool()>([installed] { return installed; })};
}
