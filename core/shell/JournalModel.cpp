#include "core/shell/JournalModel.h"

#include "core/shell/JournalText.h"

namespace {
constexpr int kPage = 100;           // rows read at a time
constexpr int kLargestCache = 5000;  // entries kept before the cache starts again
constexpr int kFirstRows = 200;      // more than a screen shows
}  // namespace

JournalModel::JournalModel(Journal& journal, QObject* parent)
    : QAbstractTableModel(parent), m_journal(journal) {
  connect(&journal, &Journal::changed, this, &JournalModel::reload);
  reload();
}

int JournalModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_ids.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kJournalColumnCount;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  const JournalEntry* entry = cached(index.row());
  if (!entry) return {};
  const auto column = static_cast<JournalColumn>(index.column());
  if (role == Qt::ToolTipRole)
    return column == JournalColumn::Note && !entry->note.isEmpty() ? entry->note : QVariant();
  return journalCellText(*entry, column, currentScript());
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kJournalColumnCount)
    return {};
  return inCurrentScript(journalColumnCaption(static_cast<JournalColumn>(section)));
}

void JournalModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= kJournalColumnCount) return;
  const JournalOrder wanted{static_cast<JournalColumn>(column), order == Qt::AscendingOrder};
  if (wanted == m_order) return;
  m_order = wanted;
  reload();
}

void JournalModel::setFilter(const JournalFilter& filter) {
  if (filter == m_filter) return;
  m_filter = filter;
  reload();
}

// The list comes in two steps: the rows of the first screen at once, the rest once its window
// has been drawn, so that a long journal shows as soon as a short one. A journal that cannot be read lists
// nothing; its window says why.
void JournalModel::reload() {
  beginResetModel();
  m_cache.clear();
  try {
    m_ids = m_journal.ids(m_filter, m_order, kFirstRows);
  } catch (const JournalError&) {
    m_ids.clear();
  }
  m_complete = m_ids.size() < kFirstRows;
  endResetModel();
}

void JournalModel::finishLoading() {
  if (m_complete) return;
  m_complete = true;
  QList<qint64> all;
  try {
    all = m_journal.ids(m_filter, m_order);
  } catch (const JournalError&) {
    return;
  }
  if (all.mid(0, m_ids.size()) != m_ids) {
    // Another program wrote in between: the list starts again.
    beginResetModel();
    m_cache.clear();
    m_ids = std::move(all);
    endResetModel();
  } else if (all.size() > m_ids.size()) {
    beginInsertRows({}, static_cast<int>(m_ids.size()), static_cast<int>(all.size() - 1));
    m_ids = std::move(all);
    endInsertRows();
  }
}

QList<JournalEntry> JournalModel::allEntries() {
  finishLoading();
  return m_journal.entries(m_ids);
}

JournalEntry JournalModel::entryAt(int row) const {
  const JournalEntry* entry = cached(row);
  return entry ? *entry : JournalEntry();
}

// The row's page is read whole when one of its rows is first asked for.
const JournalEntry* JournalModel::cached(int row) const {
  if (row < 0 || row >= m_ids.size()) return nullptr;
  auto found = m_cache.constFind(m_ids[row]);
  if (found != m_cache.constEnd()) return &*found;
  if (m_cache.size() > kLargestCache) m_cache.clear();
  const int first = row / kPage * kPage;
  try {
    for (const JournalEntry& entry : m_journal.entries(m_ids.mid(first, kPage)))
      m_cache.insert(entry.id, entry);
  } catch (const JournalError&) {
    return nullptr;
  }
  found = m_cache.constFind(m_ids[row]);
  return found != m_cache.constEnd() ? &*found : nullptr;
}
