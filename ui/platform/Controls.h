#pragma once
// Small controls the windows need that Qt has no exact match for.

#include <QAction>
#include <QImage>
#include <QWidget>

#include <functional>

class JpegPicture;
class QComboBox;
class QTabBar;

// A tab strip with a face: tabs along the top and one shared face below them on which other
// controls lie, whichever tab is selected. OnChange fires only when the user selects a tab.
class TabControl final : public QWidget {
  Q_OBJECT

 public:
  explicit TabControl(QWidget* parent = nullptr);

  void AddTab(const QString& caption);
  int TabCount() const;
  QString TabCaption(int index) const;
  // The selected tab, or -1 when there is none.
  int TabIndex() const;
  // Selects a tab from code; fires no change event. An index outside the tabs is refused.
  void SetTabIndex(int index);
  QTabBar* Bar() const { return bar_; }

  std::function<void()> OnChange;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QTabBar* bar_;
  bool settingByCode_ = false;
};

// A picture control: keeps its own copy of the picture and draws it stretched to its box.
class ImageControl final : public QWidget {
  Q_OBJECT

 public:
  explicit ImageControl(QWidget* parent = nullptr);

  void SetPicture(const JpegPicture& picture);
  const QImage& Picture() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  QImage stretched_;  // image_ at the control's size
};

// A picture stretched to a box as a picture control draws it.
QImage StretchPicture(const QImage& picture, QSize box);

// A menu item whose caption is shown exactly as given (no accelerator characters), with a Tag.
class MenuItem final : public QAction {
  Q_OBJECT

 public:
  MenuItem(const QString& caption, QObject* parent);
  const QString& Caption() const { return caption_; }

  int Tag = 0;

 private:
  QString caption_;
};

// Makes box a plain drop-down list that opens below it with at most visibleRows rows (some styles
// otherwise open a list centred on the current item, as tall as the screen), each rowHeight
// pixels high when rowHeight is given.
void UseDropDownList(QComboBox* box, int visibleRows, int rowHeight = 0);
