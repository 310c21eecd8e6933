#include "core/shell/JournalModel.h"

#include "core/shell/JournalText.h"

namespace {
constexpr int kPage = 100;           // rows read at a time
constexpr int kLargestCache = 5000;  // entries kept before the cache starts again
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
  m_order = {static_cast<JournalColumn>(column), order == Qt::AscendingOrder};
  reload();
}

void JournalModel::setFilter(const JournalFilter& filter) {
  if (filter == m_filter) return;
  m_filter = filter;
  reload();
}

// A journal that cannot be read lists nothing; its window says why.
void JournalModel::reload() {
  beginResetModel();
  m_cache.clear();
  try {
    m_ids = m_journal.ids(m_filter, m_order);
  } catch (const JournalError&) {
    m_ids.clear();
  }
  endResetModel();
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
    for (JournalEntry& entry : m_journal.entries(m_ids.mid(first, kPage)))
      m_cache.insert(entry.id, std::move(entry));
  } catch (const JournalError&) {
    return nullptr;
  }
  found = m_cache.constFind(m_ids[row]);
  return found != m_cache.constEnd() ? &*found : nullptr;
}
