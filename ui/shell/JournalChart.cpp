/*
 * Draws two groups of horizontal bars from counts handed in by the caller. setCounts only stores
 * the maps; gradeRows and systemRows turn them into rows each time the widget is measured or
 * painted, so nothing derived can go stale. Both groups share one label column and one scale,
 * which makes their bars comparable. Names stay in Simplified in the rows and are converted to the
 * current script while measuring and drawing.
 */
#include "ui/shell/JournalChart.h"

#include "core/divination/LotGrade.h"
#include "core/divination/QianSystems.h"
#include "core/platform/Script.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kMargin = 8;
constexpr int kGap = 6;
// Used only for the size hints; painted bars stretch with the widget.
constexpr int kLongestBar = 100;
}  // namespace

JournalChart::JournalChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("journalChart"));
  // Without this attribute a style sheet's background is not drawn for a subclass of QWidget.
  setAttribute(Qt::WA_StyledBackground);
}

void JournalChart::setCounts(const QMap<QString, int>& byGrade, const QMap<int, int>& bySystem) {
  m_byGrade = byGrade;
  m_bySystem = bySystem;
  // The number of grade rows may have changed, and the preferred height with it.
  updateGeometry();
  update();
}

QList<JournalChart::Row> JournalChart::gradeRows() const {
  QList<Row> rows;
  for (const QString& grade : gradesBestFirst()) {
    if (m_byGrade.value(grade) > 0) rows.append({grade, m_byGrade.value(grade)});
  }
  int others = 0;
  for (auto it = m_byGrade.constBegin(); it != m_byGrade.constEnd(); ++it) {
    // Every key outside the known grades, the empty one included, is added into a single last row:
    // 2 under "" and 1 under an unknown grade show as 3.
    if (!gradesBestFirst().contains(it.key())) others += it.value();
  }
  if (others > 0) rows.append({QStringLiteral("未标等第"), others});
  return rows;
}

// Unlike the grades, a system without readings keeps its row, with a count of 0.
QList<JournalChart::Row> JournalChart::systemRows() const {
  QList<Row> rows;
  for (const QianSystem& system : kQianSystems)
    rows.append({system.caption(), m_bySystem.value(system.index)});
  return rows;
}

int JournalChart::rowHeight() const { return fontMetrics().height() + 4; }

// Room for the longest name and a bar of some length beside it.
QSize JournalChart::sizeHint() const {
  // The 2 is for the section titles, and an empty grade list still takes one row for its notice.
  // Three grades and seven systems need 3 + 7 + 2 = 12 rows.
  const int rows = static_cast<int>(std::max<qsizetype>(gradeRows().size(), 1) + systemRows().size()) + 2;
  const int labels = fontMetrics().horizontalAdvance(inCurrentScript(QStringLiteral("诸葛灵感神卦")));
  return {2 * kMargin + labels + kLongestBar + fontMetrics().horizontalAdvance(QStringLiteral("0000")),
          2 * kMargin + kGap + rows * rowHeight()};
}

QSize JournalChart::minimumSizeHint() const {
  // The bars may shrink to half their preferred length, but the height cannot give way, as each
  // row needs its line of text.
  return {sizeHint().width() - kLongestBar / 2, sizeHint().height()};
}

void JournalChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  const int row = rowHeight();
  const QList<Row> grades = gradeRows();
  const QList<Row> systems = systemRows();
  int labels = 0;
  // Starts at 1 so that the division for the bar length holds when all counts are 0.
  int most = 1;
  for (const QList<Row>* rows : {&grades, &systems}) {
    for (const Row& r : *rows) {
      labels = std::max(labels, metrics.horizontalAdvance(inCurrentScript(r.first)));
      most = std::max(most, r.second);
    }
  }
  const int countWidth = metrics.horizontalAdvance(QString::number(most)) + kGap;
  const int barLeft = kMargin + labels + kGap;
  // In a very narrow widget the space left can be negative; the bar scale then stays at one pixel.
  const int longest = std::max(1, width() - barLeft - countWidth - kMargin);
  QFont bold = font();
  bold.setBold(true);

  int y = kMargin;
  // Draws one section from y downwards and leaves y below it, so the order of the calls is the
  // order on screen.
  const auto section = [&](const QString& title, const QList<Row>& rows, const QString& none) {
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(kMargin, y, width() - 2 * kMargin, row), Qt::AlignLeft | Qt::AlignVCenter,
                     inCurrentScript(title));
    painter.setFont(font());
    y += row;
    if (rows.isEmpty()) {
      painter.drawText(QRect(kMargin, y, width() - 2 * kMargin, row), Qt::AlignLeft | Qt::AlignVCenter,
                       inCurrentScript(none));
      y += row;
    }
    for (const Row& r : rows) {
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawText(QRect(kMargin, y, labels, row), Qt::AlignLeft | Qt::AlignVCenter,
                       inCurrentScript(r.first));
      // Scaled to the largest count of both sections: with 200 pixels for a count of 8, a count of
      // 2 gets 2 * 200 / 8 = 50. The division rounds down, so a small count beside a very large
      // one may have no visible bar, only its number.
      const int length = r.second * longest / most;
      painter.fillRect(QRect(barLeft, y + 3, length, row - 6), palette().color(QPalette::Highlight));
      painter.drawText(QRect(barLeft + length + kGap / 2, y, countWidth, row),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::number(r.second));
      y += row;
    }
  };
  section(QStringLiteral("按等第"), grades, QStringLiteral("还没有记录"));
  y += kGap;
  section(QStringLiteral("按灵签"), systems, QString());
}

void JournalChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The labels are converted while painting, so a language change needs just a new measure and a
  // repaint; a new font changes the row height too.
  if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
    updateGeometry();
    update();
  }
}
