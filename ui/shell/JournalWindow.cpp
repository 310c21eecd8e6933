/*
 * Shows the journal's entries in a list over a model, with filters, a note box, a chart and
 * buttons, and passes what the user changes straight to the journal. The selection drives the
 * rest: onSelectionChanged binds the note box to one entry through m_noteId and switches the
 * buttons. A pending note must be stored before the list or the selection moves on, so the
 * handlers that do so call saveNote first. A model reset drops the selection, so the ids are kept
 * in m_keptSelection beforehand and chosen again afterwards. When the journal refuses an
 * operation, the keeper tells the user and the handler stops there.
 */
#include "ui/shell/JournalWindow.h"

#include "core/divination/QianSystems.h"
#include "core/platform/Errors.h"
#include "core/platform/Random.h"
#include "core/platform/Script.h"
#include "core/platform/WholeFile.h"
#include "core/shell/JournalModel.h"
#include "core/shell/JournalText.h"
#include "core/shell/Settings.h"
#include "ui/platform/CommonDialogs.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Handlers.h"
#include "ui/platform/Modal.h"
#include "ui/platform/ShownScript.h"
#include "ui/platform/WindowPlace.h"
#include "ui/shell/JournalChart.h"
#include "ui/shell/JournalKeeper.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("求签记录");

// The name is read as Latin-1, so it has to be plain ASCII to come out as written.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
  auto* made = new QPushButton(caption, parent);
  made->setObjectName(QString::fromLatin1(name));
  made->setAutoDefault(false);
  return made;
}

}  // namespace

// Builds the controls first, as layOut places them and the last two calls fill them: showCounts
// needs the chart and the clear and export buttons, onSelectionChanged the note box and the show
// and remove buttons. With nothing selected yet, that last call leaves the note box and both
// buttons disabled and m_noteId at 0.
JournalWindow::JournalWindow(JournalKeeper& keeper, Journal& journal, IniFile& settings, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_keeper(keeper),
      m_journal(journal),
      m_settings(settings),
      m_model(new JournalModel(journal, this)),
      m_place(new WindowPlace(*this, {&settings::kJournalLeft, &settings::kJournalTop,
                                      &settings::kJournalWidth, &settings::kJournalHeight})) {
  setObjectName(QStringLiteral("journalWindow"));
  setWindowTitle(kCaption);
  createFilters();
  createList();
  createNoteBox();
  createButtons();
  layOut();
  m_exportDialog = new FileDialog(FileDialog::Kind::Save, this);
  m_exportDialog->setObjectName(QStringLiteral("exportDialog"));
  showCounts();
  onSelectionChanged();
}

JournalWindow::~JournalWindow() = default;

// Entry 0 of the box stands for all systems, so the system with index i sits at i + 1;
// onFilterChanged takes the 1 off again. A change of the box counts when the user makes it, a
// change of the words at every keystroke.
void JournalWindow::createFilters() {
  m_systemFilter = new QComboBox(this);
  m_systemFilter->setObjectName(QStringLiteral("systemFilter"));
  m_systemFilter->addItem(QStringLiteral("全部灵签"));
  for (const QianSystem& system : kQianSystems) m_systemFilter->addItem(system.caption());
  m_noteFilter = new QLineEdit(this);
  m_noteFilter->setObjectName(QStringLiteral("noteFilter"));
  m_noteFilter->setClearButtonEnabled(true);
  m_count = new QLabel(this);
  m_count->setObjectName(QStringLiteral("entryCount"));
  keepScript(m_count);  // made in the current script each time
  connectHandler(m_systemFilter, &QComboBox::activated, this, [this] { onFilterChanged(); });
  connectHandler(m_noteFilter, &QLineEdit::textChanged, this, [this] { onFilterChanged(); });
}

// Sets up the list in an order that matters: the model goes in before anything touches the
// selection model, and the first sort is done before the model's signals are connected. A reset
// reaching keepSelectionThroughReset earlier would call showCounts while its label's companions,
// the chart and the buttons, are still null.
void JournalWindow::createList() {
  m_list = new QTreeView(this);
  m_list->setObjectName(QStringLiteral("journalList"));
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);  // a long journal lays out at once
  m_list->setAllColumnsShowFocus(true);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setModel(m_model);
  m_list->setItemDelegate(new ListRowDelegate(m_list));
  // Paint events go to the viewport, not to the tree view, so the filter that starts the loading
  // of the remaining rows has to sit there.
  m_list->viewport()->installEventFilter(this);
  m_list->setSortingEnabled(true);
  // Switching sorting on sorts by whatever the header has at that moment; this puts the newest
  // entries first.
  m_list->sortByColumn(static_cast<int>(JournalColumn::When), Qt::DescendingOrder);
  m_list->header()->setStretchLastSection(true);
  const QFontMetrics metrics = fontMetrics();
  // Each width is measured from a sample text in the window's font, plus 16 pixels of room. A
  // column not named here keeps the header's own width, and the last one takes what is left.
  const QList<QPair<JournalColumn, QString>> widths = {
      {JournalColumn::When, QStringLiteral("2025-03-01 20:00")},
      {JournalColumn::System, QStringLiteral("诸葛灵感神卦")},
      {JournalColumn::Lot, QStringLiteral("第384签")},
      {JournalColumn::Grade, QStringLiteral("中平■上吉")},
      {JournalColumn::Cups, QStringLiteral("掷10次，圣杯3次")},
      {JournalColumn::How, QStringLiteral("抽签")}};
  for (const auto& [column, widest] : widths)
    m_list->setColumnWidth(static_cast<int>(column), metrics.horizontalAdvance(widest) + 16);
  m_chart = new JournalChart(this);

  // Ids are kept, not rows: after the reset the same row number may belong to another entry.
  connect(m_model, &JournalModel::modelAboutToBeReset, this, [this] { m_keptSelection = selectedIds(); });
  connectHandler(m_model, &JournalModel::modelReset, this, [this] { keepSelectionThroughReset(); });
  // A selection past the first screen comes back when its rows do.
  connectHandler(m_model, &JournalModel::rowsInserted, this, [this] {
    // Done only while nothing is selected, so that a choice made since the reset is not replaced
    // by the older one.
    if (m_list->selectionModel()->selectedRows().isEmpty()) keepSelectionThroughReset();
  });
  // The selection model comes with setModel; connected before that call, this would listen to one
  // the list no longer uses.
  connectHandler(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                 [this] { onSelectionChanged(); });
  connectHandler(m_list, &QTreeView::activated, this, [this] { showReading(); });
  auto* remove = new QAction(this);
  remove->setShortcut(QKeySequence::Delete);
  // The shortcut works only while the list itself has the focus. In the note box or the filter,
  // Delete still deletes a character.
  remove->setShortcutContext(Qt::WidgetShortcut);
  m_list->addAction(remove);
  connectHandler(remove, &QAction::triggered, this, [this] { removeSelected(); });
}

// Typing merely sets m_noteEdited; the writing is left to saveNote. The event filter reports the
// loss of the focus, and Tab leaves the box instead of going into the text. The height is held to
// about five lines.
void JournalWindow::createNoteBox() {
  m_note = new QPlainTextEdit(this);
  m_note->setObjectName(QStringLiteral("journalNote"));
  m_note->setTabChangesFocus(true);
  m_note->installEventFilter(this);
  m_note->setMaximumHeight(fontMetrics().height() * 5 + 12);
  // The note is kept when the box loses the focus, another entry is chosen or the window closes.
  connect(m_note, &QPlainTextEdit::textChanged, this, [this] { m_noteEdited = true; });
}

void JournalWindow::createButtons() {
  m_showButton = button(this, "showReadingButton", QStringLiteral("在窗格中显示"));
  m_removeButton = button(this, "removeButton", QStringLiteral("删除"));
  m_undoButton = button(this, "undoButton", QStringLiteral("撤销"));
  m_clearButton = button(this, "clearButton", QStringLiteral("清空记录"));
  m_exportButton = button(this, "exportButton", QStringLiteral("导出…"));
  m_closeButton = button(this, "closeButton", QStringLiteral("关闭"));
  m_status = new QLabel(this);
  m_status->setObjectName(QStringLiteral("journalStatus"));
  keepScript(m_status);
  // There is nothing to bring back until removeSelected has succeeded once in this window.
  m_undoButton->setEnabled(false);
  connectHandler(m_showButton, &QPushButton::clicked, this, [this] { showReading(); });
  connectHandler(m_removeButton, &QPushButton::clicked, this, [this] { removeSelected(); });
  connectHandler(m_undoButton, &QPushButton::clicked, this, [this] { undoRemove(); });
  connectHandler(m_clearButton, &QPushButton::clicked, this, [this] { clearAll(); });
  connectHandler(m_exportButton, &QPushButton::clicked, this, [this] { exportEntries(); });
  connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// The filters lie on top, then the list beside the chart, the note box and the buttons. Extra
// height goes to the splitter, and within it extra width goes to the list, since the chart has no
// stretch factor. Neither side of the splitter can be dragged shut.
void JournalWindow::layOut() {
  auto* filters = new QHBoxLayout;
  auto* systemLabel = new QLabel(QStringLiteral("灵签"), this);
  auto* noteLabel = new QLabel(QStringLiteral("备注中有"), this);
  systemLabel->setBuddy(m_systemFilter);
  noteLabel->setBuddy(m_noteFilter);
  filters->addWidget(systemLabel);
  filters->addWidget(m_systemFilter);
  filters->addSpacing(12);
  filters->addWidget(noteLabel);
  filters->addWidget(m_noteFilter, 1);
  filters->addSpacing(12);
  filters->addWidget(m_count);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(m_list);
  splitter->addWidget(m_chart);
  splitter->setStretchFactor(0, 1);
  splitter->setChildrenCollapsible(false);

  auto* noteLabel2 = new QLabel(QStringLiteral("备注（所问何事，后来如何）"), this);
  noteLabel2->setBuddy(m_note);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* each : {m_showButton, m_removeButton, m_undoButton, m_clearButton})
    buttons->addWidget(each);
  buttons->addWidget(m_status, 1);
  buttons->addWidget(m_exportButton);
  buttons->addWidget(m_closeButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addWidget(splitter, 1);
  layout->addWidget(noteLabel2);
  layout->addWidget(m_note);
  layout->addLayout(buttons);
}

void JournalWindow::onFilterChanged() {
  // Stored before the list is read again, as the entry being written about may not be listed under
  // the new filter.
  saveNote();
  // The first item, all systems, gives -1; the first system gives 0.
  m_model->setFilter({m_systemFilter->currentIndex() - 1, m_noteFilter->text()});
}

// Gives one id for each row selected over its whole width, in the order of the selection, which
// need not be the order of the list.
QList<qint64> JournalWindow::selectedIds() const {
  QList<qint64> ids;
  for (const QModelIndex& row : m_list->selectionModel()->selectedRows())
    ids.append(m_model->idAt(row.row()));
  return ids;
}

// A list read again (another entry recorded, a filter, a sort) keeps the entries chosen.
void JournalWindow::keepSelectionThroughReset() {
  // The rows are gathered into one selection and applied in one call, so the note box and the
  // buttons are not taken through every intermediate state.
  QItemSelection selection;
  for (qint64 id : m_keptSelection) {
    // An id that is not among the model's rows gives a row below 0 and is passed over. It stays in
    // m_keptSelection, so it can still be found when more rows are inserted.
    const int row = m_model->rowOf(id);
    // The range runs over all columns, because selectedRows, which selectedIds relies on, leaves
    // out rows that are selected in part.
    if (row >= 0) selection.select(m_model->index(row, 0), m_model->index(row, kJournalColumnCount - 1));
  }
  m_list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (!selection.isEmpty()) {
    // NoUpdate moves the keyboard's current row without touching the selection just made; a
    // selecting flag could cut several entries down to one.
    m_list->selectionModel()->setCurrentIndex(selection.indexes().first(), QItemSelectionModel::NoUpdate);
    m_list->scrollTo(selection.indexes().first());
  }
  showCounts();
}

// Moves the note box from one entry to the next. saveNote runs first, while m_noteId still names
// the entry the text belongs to; once the id has changed, the old text would be written to the new
// entry. With none or several entries selected the id becomes 0 and the box is emptied and
// disabled.
void JournalWindow::onSelectionChanged() {
  saveNote();
  const QList<qint64> ids = selectedIds();
  const bool one = ids.size() == 1;
  m_showButton->setEnabled(one);
  m_removeButton->setEnabled(!ids.isEmpty());
  m_note->setEnabled(one);
  m_noteId = one ? ids.first() : 0;
  const QString note = one ? m_model->entryAt(m_model->rowOf(m_noteId)).note : QString();
  // The text is replaced only when it differs. Setting it again would throw away the cursor's
  // place and the box's undo history when the same entry is chosen again after a reset.
  if (m_note->toPlainText() != note) {
    // Filling the box is no edit by the user, so textChanged must not set m_noteEdited.
    const QSignalBlocker quiet(m_note);
    m_note->setPlainText(note);
  }
  m_noteEdited = false;
}

// Writes the box's text to the entry it was shown for. It does nothing when no single entry is
// shown or nothing was typed, so callers may call it freely before any step that moves the list
// on.
void JournalWindow::saveNote() {
  if (m_noteId == 0 || !m_noteEdited) return;
  const qint64 id = m_noteId;
  const QString note = m_note->toPlainText();
  // Cleared before the write. The keeper's message box takes the focus from the note box, which
  // calls saveNote again through eventFilter; with the flag still set, that call would try the
  // same write a second time.
  m_noteEdited = false;
  try {
    m_journal.setNote(id, note);
    showStatus(QStringLiteral("备注已保存。"));
  } catch (const JournalError& error) {
    m_keeper.tell(error, JournalKeeper::Operation::Note, this);
  }
}

void JournalWindow::showReading() {
  const QList<qint64> ids = selectedIds();
  if (ids.size() != 1) return;
  const JournalEntry entry = m_model->entryAt(m_model->rowOf(ids.first()));
  // An entry may carry indexes the built-in tables do not have; nothing is asked for then. The
  // system is checked before it is used to reach the lot count. With 100 lots, indexes 0 to 99
  // pass.
  if (entry.system < 0 || entry.system >= kQianSystemCount) return;
  if (entry.lotIndex < 0 || entry.lotIndex >= kQianSystems[entry.system].lotCount()) return;
  emit readingAsked(entry.system, entry.lotIndex);
}

// Removed at once; 撤销 brings the last removal back whole.
void JournalWindow::removeSelected() {
  const QList<qint64> ids = selectedIds();
  if (ids.isEmpty()) return;
  // The pending note goes in first, so that the entries handed back by remove, and later by an
  // undo, carry it. After that the id is dropped, so no later change of selection writes a note to
  // an entry that is gone.
  saveNote();
  m_noteId = 0;
  try {
    // When remove throws, nothing is assigned, and the removal before this one can still be
    // undone. A success replaces it: one removal is remembered, not a history.
    m_removed = m_journal.remove(ids);
  } catch (const JournalError& error) {
    m_keeper.tell(error, JournalKeeper::Operation::Remove, this);
    return;
  }
  m_undoButton->setEnabled(true);
  showStatus(QStringLiteral("已删除%1条记录，可以撤销。").arg(m_removed.size()));
}

// Puts the entries of the last removal back and selects them. If the journal refuses, m_removed
// and the button stay as they are and the user can try again.
void JournalWindow::undoRemove() {
  if (m_removed.isEmpty()) return;
  try {
    m_journal.restore(m_removed);
  } catch (const JournalError& error) {
    m_keeper.tell(error, JournalKeeper::Operation::Restore, this);
    return;
  }
  // The ids are read out before m_removed is cleared. They then stand in for the selection kept
  // over a reset, so the restored entries are chosen and scrolled to in the same way.
  QList<qint64> back;
  for (const JournalEntry& entry : m_removed) back.append(entry.id);
  showStatus(QStringLiteral("已恢复%1条记录。").arg(m_removed.size()));
  m_removed.clear();
  m_undoButton->setEnabled(false);
  m_keptSelection = back;
  keepSelectionThroughReset();
}

void JournalWindow::clearAll() {
  // The whole journal is counted, whatever the filter lists, because the clearing takes all of it.
  const int count = m_journal.count();
  if (count == 0) return;
  const QString question =
      QStringLiteral("要清空全部%1条求签记录吗？\n清空后不能撤销；若想留底，可先导出。").arg(count);
  if (messageBox(this, question, kCaption, BoxButtons::YesNo, BoxIcon::Question) != BoxAnswer::Yes) return;
  saveNote();
  m_noteId = 0;
  try {
    m_journal.clear();
  } catch (const JournalError& error) {
    m_keeper.tell(error, JournalKeeper::Operation::Clear, this);
    return;
  }
  // The last removal is forgotten too. Otherwise the undo button would put entries back into a
  // journal the user was told is cleared for good.
  m_removed.clear();
  m_undoButton->setEnabled(false);
  showStatus(QStringLiteral("求签记录已清空。"));
}

// What the list shows, in its order, as CSV for a spreadsheet or as one RTF document.
void JournalWindow::exportEntries() {
  // The note being written is part of what is exported, so it has to be in the journal before the
  // entries are gathered.
  saveNote();
  m_exportDialog->filter = QStringLiteral("CSV 表格|*.csv|RTF 文档|*.rtf");
  m_exportDialog->defaultExt = QString();
  if (!m_exportDialog->execute()) return;
  // Filters are counted from 1: 1 is CSV, 2 is RTF.
  const bool rtf = m_exportDialog->filterIndex == 2;
  const QString suffix = rtf ? QStringLiteral(".rtf") : QStringLiteral(".csv");
  QString fileName = m_exportDialog->fileName;
  // The chosen filter decides the format, and the name is made to agree: with CSV chosen, "a"
  // becomes "a.csv", "a.CSV" stays, and "a.rtf" becomes "a.rtf.csv".
  if (!fileName.endsWith(suffix, Qt::CaseInsensitive)) fileName += suffix;
  const QList<JournalEntry> entries = m_model->allEntries();
  saveWholeFile(fileName, rtf ? journalRtf(entries, calendarSeconds(), currentScript())
                              : journalCsv(entries, currentScript()));
  showStatus(QStringLiteral("已导出%1条记录。").arg(entries.size()));
}

// Brings the count, the chart and two buttons up to date with the filter and the journal. Clearing
// depends on the whole journal, exporting on what is listed: if a filter matches none of 40
// entries, the label gives 0 of 40, export is disabled and clearing stays possible.
void JournalWindow::showCounts() {
  const JournalCounts counts = m_journal.counts(m_model->filter());
  const int listed = counts.total;
  const int all = m_journal.count();
  m_count->setText(inCurrentScript(listed == all ? QStringLiteral("共%1条").arg(all)
                                                 : QStringLiteral("列出%1条，共%2条").arg(listed).arg(all)));
  m_clearButton->setEnabled(all > 0);
  m_exportButton->setEnabled(listed > 0);
  m_chart->setCounts(counts.byGrade, counts.bySystem);
}

void JournalWindow::showStatus(const QString& text) {
  // The text is kept as it was passed in, so that a change of script can convert it afresh rather
  // than convert a converted text.
  m_statusText = text;
  m_status->setText(inCurrentScript(text));
}

void JournalWindow::showEvent(QShowEvent* event) {
  // The stored place is applied at the first show only. Shown again later, the window stays where
  // the user last had it.
  if (!m_placed) {
    m_placed = true;
    m_place->restore(m_settings);
  }
  QWidget::showEvent(event);
  showWindowInScript(this);
}

// Stores the note and then the window's place in one write to the settings. Nothing in this class
// asks for deletion on close, so the window is merely hidden, and the last removal can still be
// undone when it is shown again.
void JournalWindow::closeEvent(QCloseEvent* event) {
  runHandler([this] {
    saveNote();
    SettingsWrite write;
    m_place->store(write);
    write.commit(m_settings);
  });
  event->accept();
}

bool JournalWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_note && event->type() == QEvent::FocusOut) runHandler([this] { saveNote(); });
  // The list's first screen is drawn; the rest of its rows are read after it.
  if (watched == m_list->viewport() && event->type() == QEvent::Paint && !m_model->isComplete())
    QTimer::singleShot(0, m_model, [this] { runHandler([this] { m_model->finishLoading(); }); });
  return QWidget::eventFilter(watched, event);
}

void JournalWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  switch (event->type()) {
    case QEvent::ActivationChange:
      // Another program may have recorded a reading meanwhile. A journal that cannot be read says
      // so when it is used, not at every change of the focus.
      try {
        if (m_journal.changedElsewhere()) m_model->reload();
      } catch (const JournalError&) {
      }
      break;
    case QEvent::LanguageChange:
      // These texts were converted by hand when they were set, so they are made again from the
      // Simplified wording, as are the status and the counts.
      m_noteFilter->setPlaceholderText(inCurrentScript(QStringLiteral("备注里的字词")));
      m_note->setPlaceholderText(
          inCurrentScript(QStringLiteral("问的是什么事，后来应验如何，都可以记在这里。")));
      showStatus(m_statusText);
      showCounts();
      // The model's data has not changed, only the way its headings read. The signal makes the
      // header ask for them again, and the update below redraws the rows.
      emit m_model->headerDataChanged(Qt::Horizontal, 0, kJournalColumnCount - 1);
      m_list->viewport()->update();
      break;
    default: break;
  }
}
