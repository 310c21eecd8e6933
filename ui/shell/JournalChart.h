#pragma once
// A small chart of how the listed readings fall: one bar a grade (best first, then those whose
// lot states none) and one bar a system, drawn in the colours of the window's palette, so a skin
// colours it too.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QWidget>

class JournalChart final : public QWidget {
  Q_OBJECT

 public:
  explicit JournalChart(QWidget* parent = nullptr);

  // byGrade by leading grade ("" for none), bySystem by system index.
  void setCounts(const QMap<QString, int>& byGrade, const QMap<int, int>& bySystem);

  // The rows the chart shows, in Simplified: the grades that occur, then the seven systems.
  using Row = QPair<QString, int>;
  QList<Row> gradeRows() const;
  QList<Row> systemRows() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int rowHeight() const;

  QMap<QString, int> m_byGrade;
  QMap<int, int> m_bySystem;
};
