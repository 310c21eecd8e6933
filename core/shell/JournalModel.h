#pragma once
// The journal as a list for a view: one row an entry, in the order and under the filter chosen.
// Only the ids of the rows are read when the list is made, those of the first screen first; the
// entries themselves are read a page at a time as the view shows them, so a long journal lists as
// fast as a short one.

#include "core/shell/Journal.h"

#include <QAbstractTableModel>
#include <QHash>

class JournalModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Lists the journal and follows its changes.
  explicit JournalModel(Journal& journal, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // The cells' texts in the current script; the whole note as the note's tool tip.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  const JournalFilter& filter() const { return m_filter; }
  void setFilter(const JournalFilter& filter);
  // Reads the list again, as after another program has written to the journal.
  void reload();

  qint64 idAt(int row) const { return m_ids.value(row); }
  int rowOf(qint64 id) const { return static_cast<int>(m_ids.indexOf(id)); }
  // The entry of a row, or an empty one where the row no longer has one.
  JournalEntry entryAt(int row) const;
  // The entries of every row, in order.
  QList<JournalEntry> allEntries();
  // Whether every row is listed; the rows past the first screen's come with finishLoading(),
  // which the view's window asks for once it has drawn them. (The view's own fetchMore() would
  // ask before the first screen, while its rows have no height yet.)
  bool isComplete() const { return m_complete; }
  void finishLoading();

 private:
  const JournalEntry* cached(int row) const;

  Journal& m_journal;
  JournalFilter m_filter;
  JournalOrder m_order;
  QList<qint64> m_ids;
  bool m_complete = true;
  mutable QHash<qint64, JournalEntry> m_cache;
};
