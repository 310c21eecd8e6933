#pragma once
// Small controls the windows need that Qt has no exact match for.

#include <QAction>
#include <QImage>
#include <QStyledItemDelegate>
#include <QWidget>

class JpegPicture;
class QComboBox;
class QTabBar;

// A tab strip with a face: tabs along the top and one shared face below them on which other
// controls lie, whichever tab is selected. tabChosen() is emitted only when the user selects a tab.
class TabControl final : public QWidget {
  Q_OBJECT

 public:
  explicit TabControl(QWidget* parent = nullptr);

  void addTab(const QString& caption);
  int tabCount() const;
  QString tabCaption(int index) const;
  // The selected tab, or -1 when there is none.
  int tabIndex() const;
  // Selects a tab from code; fires no change event. An index outside the tabs is refused.
  void setTabIndex(int index);
  QTabBar* bar() const { return m_bar; }

 signals:
  void tabChosen(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QTabBar* m_bar;
  bool m_settingByCode = false;
};

// A picture control: keeps its own copy of the picture and draws it stretched to its box.
class ImageControl final : public QWidget {
  Q_OBJECT

 public:
  explicit ImageControl(QWidget* parent = nullptr);

  void setPicture(const JpegPicture& picture);
  const QImage& picture() const { return m_image; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_image;
  QImage m_stretched;  // image_ at the control's size
};

// A picture stretched to a box as a picture control draws it.
QImage stretchPicture(const QImage& picture, QSize box);

// A menu item whose caption is shown exactly as given (no accelerator characters).
class MenuItem final : public QAction {
  Q_OBJECT

 public:
  MenuItem(const QString& caption, QObject* parent);
  const QString& caption() const { return m_caption; }

 private:
  QString m_caption;
};

// Makes box a plain drop-down list that opens below it with at most visibleRows rows (some styles
// otherwise open a list centred on the current item, as tall as the screen), each rowHeight
// pixels high when rowHeight is given.
void useDropDownList(QComboBox* box, int visibleRows, int rowHeight = 0);

// The rows of a list with some room above and below their text: in the windows' 12-pixel 宋体 the
// lines would otherwise touch.
class ListRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
