/*
 * Runs the full-text search window: each change to the typed words searches the texts again and
 * replaces the rows of a two-column model, which the list shows by place and line. The model keeps
 * the words next to the hits, and the delegate of the second column finds them again in the
 * displayed text when it paints. Opening a row sends its place and line out as a signal. The texts
 * are read at the first show, and until then a search does nothing.
 */
#include "ui/shell/SearchWindow.h"

#include "core/content/ContentStore.h"
#include "core/platform/Script.h"
#include "core/shell/Settings.h"
#include "ui/platform/BusyCursor.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Handlers.h"
#include "ui/platform/ShownScript.h"
#include "ui/platform/WindowPlace.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

// The lines found: where each lies, and the line itself, both in the current script.
class SearchResults final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Hits and words change inside one reset, so the delegate never marks new words in old lines.
  // The reset also clears the view's current row, which search() then sets again.
  void show(QList<TextHit> hits, const QString& words) {
    beginResetModel();
    m_hits = std::move(hits);
    m_words = words;
    endResetModel();
  }
  const QList<TextHit>& hits() const { return m_hits; }
  const QString& words() const { return m_words; }

  // A valid parent has no rows: the list is flat, and without this the tree view would take each
  // line to have children.
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(m_hits.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
  // The tooltip gives the same text as the cell, so a line cut off by the column can be read in
  // full. Conversion happens on each request, which lets a change of script leave the hits alone.
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    const TextHit& hit = m_hits[index.row()];
    if (index.column() == 0) return inCurrentScript(textPlaceName(hit.place));
    return textInCurrentScript(hit.text.trimmed());  // a line of the store
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return inCurrentScript(section == 0 ? QStringLiteral("出处") : QStringLiteral("文句"));
  }
  // Announces new texts without a reset, so the current row is kept. With no hits the last row
  // would be -1 and its index invalid, hence the check; with 3 hits the range runs from row 0 to
  // row 2.
  void retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, 1);
    if (!m_hits.isEmpty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 1));
  }

 private:
  QList<TextHit> m_hits;
  QString m_words;
};

namespace {

// Draws a found line with the words it was found by in bold, in the highlight's colour.
class MatchDelegate final : public ListRowDelegate {
 public:
  MatchDelegate(const SearchResults& results, QObject* parent)
      : ListRowDelegate(parent), m_results(results) {}

  // Lets the style draw the row without its text, then draws the text in three pieces: before,
  // match, after. The match is sought in the displayed text, not the stored line, so the positions
  // fit what is drawn; a line with no match there is painted by the base class.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    const auto [at, length] = firstMatch(text, m_results.words());
    if (at < 0) {
      ListRowDelegate::paint(painter, option, index);
      return;
    }
    // With the text emptied, the style draws the background and selection only; otherwise the line
    // would appear twice.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    const QRect area =
        style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(2, 0, -2, 0);
    const bool selected = option.state & QStyle::State_Selected;
    const QColor plain = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // On a selected row the highlight colour is already the background, so there the match stands
    // out by its bold type alone.
    const QColor marked = selected ? plain : option.palette.color(QPalette::Highlight);
    QFont bold = option.font;
    bold.setBold(true);
    painter->save();
    painter->setClipRect(area);
    int x = area.left();
    // Each call draws from x and moves x on by the width drawn, so the pieces must be drawn in
    // reading order.
    const auto piece = [&](const QString& part, const QFont& font, const QColor& colour) {
      painter->setFont(font);
      painter->setPen(colour);
      painter->drawText(QRect(x, area.top(), area.right() - x + 1, area.height()),
                        Qt::AlignLeft | Qt::AlignVCenter, part);
      x += QFontMetrics(font).horizontalAdvance(part);
    };
    // A long line is shown from a little before the match, so the match is never cut off.
    qsizetype from = 0;
    const QFontMetrics metrics(option.font);
    // Drops leading characters until the rest up to the end of the match fits three quarters of
    // the width. With characters 16 wide and an area of 400 the limit is 300, or 18 characters: a
    // match of 2 at position 40 gives from = 24. The loop stops at the match itself, however wide
    // that is.
    while (from < at && metrics.horizontalAdvance(text.mid(from, at + length - from)) > area.width() * 3 / 4)
      ++from;
    piece(from > 0 ? QStringLiteral("…") + text.mid(from, at - from) : text.left(at), option.font, plain);
    piece(text.mid(at, length), bold, marked);
    piece(text.mid(at + length), option.font, plain);
    painter->restore();
  }

 private:
  const SearchResults& m_results;
};

}  // namespace

SearchWindow::SearchWindow(IniFile& settings, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_settings(settings),
      m_place(new WindowPlace(*this, {&settings::kSearchLeft, &settings::kSearchTop, &settings::kSearchWidth,
                                      &settings::kSearchHeight})),
      m_words(new QLineEdit(this)),
      m_list(new QTreeView(this)),
      m_count(new QLabel(this)),
      m_results(new SearchResults(this)) {
  setObjectName(QStringLiteral("searchWindow"));
  setWindowTitle(QStringLiteral("全文搜索"));
  m_words->setObjectName(QStringLiteral("searchWords"));
  m_words->setClearButtonEnabled(true);
  m_list->setObjectName(QStringLiteral("searchResults"));
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setAllColumnsShowFocus(true);
  // The model goes in before the column width is set, since a header without sections ignores the
  // width.
  m_list->setModel(m_results);
  m_list->setItemDelegate(new ListRowDelegate(m_list));
  // A column's delegate takes precedence over the view's, so only the line text is marked. The
  // view does not own its delegates; the parent given here deletes them.
  m_list->setItemDelegateForColumn(1, new MatchDelegate(*m_results, m_list));
  m_list->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("诸葛灵感神卦 第32签")) + 16);
  m_list->header()->setStretchLastSection(true);
  m_count->setObjectName(QStringLiteral("searchCount"));
  keepScript(m_count);

  auto* label = new QLabel(QStringLiteral("字词"), this);
  label->setBuddy(m_words);
  auto* top = new QHBoxLayout;
  top->addWidget(label);
  top->addWidget(m_words, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_list, 1);
  layout->addWidget(m_count);

  connectHandler(m_words, &QLineEdit::textChanged, this, [this] { search(); });
  connectHandler(m_words, &QLineEdit::returnPressed, this, [this] { openResult(m_list->currentIndex()); });
  connect(m_list, &QTreeView::activated, this,
          [this](const QModelIndex& index) { runHandler([&, this] { openResult(index); }); });
}

SearchWindow::~SearchWindow() = default;

// The total is filled in by find() and can exceed the rows listed: 1200 matches give 500 rows and
// a total of 1200. The first row becomes current so that Return in the words field opens it.
void SearchWindow::search() {
  if (!m_texts) return;
  m_results->show(m_texts->find(m_words->text(), kMostShown, &m_total), m_words->text());
  if (m_results->rowCount() > 0) m_list->setCurrentIndex(m_results->index(0, 0));
  showCount();
}

// Blank input is tested first, because its total may also be 0 and would read as nothing found.
// Exactly 500 matches count as fully listed; 501 bring the text that names both numbers.
void SearchWindow::showCount() {
  QString text;
  if (m_words->text().trimmed().isEmpty())
    text = QStringLiteral("输入字词，即在所有签文、推背图和预言文字中查找；简体繁体都可以。");
  else if (m_total == 0)
    text = QStringLiteral("没有找到。");
  else if (m_total > kMostShown)
    text = QStringLiteral("找到%1处，列出前%2处。双击一行即可打开。").arg(m_total).arg(kMostShown);
  else
    text = QStringLiteral("找到%1处。双击一行即可打开。").arg(m_total);
  m_count->setText(inCurrentScript(text));
}

// Return with an empty list arrives here with an invalid index and is ignored. The hit is copied,
// so it stays whole even if a receiver of the signal starts another search.
void SearchWindow::openResult(const QModelIndex& index) {
  if (!index.isValid()) return;
  const TextHit hit = m_results->hits().value(index.row());
  emit placeAsked(hit.place, hit.line);
}

// The place is restored only at the first show, so showing the window again leaves it where the
// user moved it. The texts are likewise built once and kept, while the focus goes to the words
// field every time.
void SearchWindow::showEvent(QShowEvent* event) {
  if (!m_placed) {
    m_placed = true;
    m_place->restore(m_settings);
  }
  QWidget::showEvent(event);
  if (!m_texts) {
    const BusyCursor busy;
    m_texts = std::make_unique<TextSearch>(content());
  }
  showWindowInScript(this);
  m_words->setFocus();
}

void SearchWindow::closeEvent(QCloseEvent* event) {
  runHandler([this] {
    SettingsWrite write;
    m_place->store(write);
    write.commit(m_settings);
  });
  event->accept();
}

// The count and placeholder hold text already converted, so they are built again from their source
// strings. The rows only need a repaint, and no new search is run.
void SearchWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  m_words->setPlaceholderText(inCurrentScript(QStringLiteral("例如：明月、後來、籤")));
  m_results->retranslate();
  showCount();
}
