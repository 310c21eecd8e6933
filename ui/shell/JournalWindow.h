#pragma once
// The journal window (求签记录): the readings recorded, newest first, sortable by any column and
// filtered by system and by words in the note; the note of the chosen entry to write or change;
// its reading opened in the pane again; entries removed (撤销 brings the last removal back), the
// whole journal cleared after a question, and exported as CSV or RTF; a chart of how the listed
// readings fall by grade and by system. It keeps its size and place between runs.

#include "core/shell/Journal.h"

#include <QList>
#include <QWidget>

class FileDialog;
class IniFile;
class JournalChart;
class JournalKeeper;
class JournalModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class WindowPlace;

class JournalWindow final : public QWidget {
  Q_OBJECT

 public:
  // Lists keeper's journal, which must be open; settings keep the window's place.
  JournalWindow(JournalKeeper& keeper, Journal& journal, IniFile& settings, QWidget* parent);
  ~JournalWindow() override;

 signals:
  // The user asked to see an entry's reading in the pane.
  void readingAsked(int system, int lotIndex);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createFilters();
  void createList();
  void createNoteBox();
  void createButtons();
  void layOut();

  void onFilterChanged();
  void onSelectionChanged();
  void saveNote();
  void showReading();
  void removeSelected();
  void undoRemove();
  void clearAll();
  void exportEntries();

  QList<qint64> selectedIds() const;
  void keepSelectionThroughReset();
  void showCounts();
  void showStatus(const QString& text);

  JournalKeeper& m_keeper;
  Journal& m_journal;
  IniFile& m_settings;
  JournalModel* m_model;
  WindowPlace* m_place;

  QComboBox* m_systemFilter = nullptr;
  QLineEdit* m_noteFilter = nullptr;
  QLabel* m_count = nullptr;
  QTreeView* m_list = nullptr;
  JournalChart* m_chart = nullptr;
  QPlainTextEdit* m_note = nullptr;
  QPushButton* m_showButton = nullptr;
  QPushButton* m_removeButton = nullptr;
  QPushButton* m_undoButton = nullptr;
  QPushButton* m_clearButton = nullptr;
  QPushButton* m_exportButton = nullptr;
  QPushButton* m_closeButton = nullptr;
  QLabel* m_status = nullptr;
  FileDialog* m_exportDialog = nullptr;

  qint64 m_noteId = 0;            // the entry whose note the box shows, 0 for none
  bool m_noteEdited = false;      // since it was shown or kept
  QList<JournalEntry> m_removed;  // the last removal, for 撤销
  QList<qint64> m_keptSelection;
  QString m_statusText;  // Simplified, shown in the current script
  bool m_placed = false;
};
