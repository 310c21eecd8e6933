#include "ui/platform/Controls.h"

#include "ui/platform/Handlers.h"
#include "core/platform/JpegPicture.h"

#include <QComboBox>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {

// List rows of one fixed height.
class FixedRowDelegate final : public QStyledItemDelegate {
 public:
  FixedRowDelegate(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
  }

 private:
  int rowHeight_;
};

// Tabs that share the strip's whole width, so that every caption shows without scroll arrows.
class FittedTabBar final : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    if (count() == 0 || width() <= 0) return size;
    int captions = 0;
    for (int i = 0; i < count(); ++i) captions += fontMetrics().horizontalAdvance(tabText(i));
    const int share = (width() - captions) / count();
    if (share > 0) size.setWidth(fontMetrics().horizontalAdvance(tabText(index)) + share);
    return size;
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

  // The style's own tab label keeps wide margins; the caption is centred on the tab instead.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    auto paintTab = [&](int index) {
      QStyleOptionTab option;
      initStyleOption(&option, index);
      style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
      painter.setPen(option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                          QPalette::WindowText));
      QRect label = option.rect;
      if (!(option.state & QStyle::State_Selected)) label.translate(0, 1);
      painter.drawText(label, Qt::AlignCenter, option.text);
    };
    for (int i = 0; i < count(); ++i) {
      if (i != currentIndex()) paintTab(i);
    }
    if (currentIndex() >= 0) paintTab(currentIndex());
  }
};

}  // namespace

TabControl::TabControl(QWidget* parent) : QWidget(parent), bar_(new FittedTabBar(this)) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setUsesScrollButtons(true);
  bar_->setElideMode(Qt::ElideNone);
  bar_->setFocusPolicy(Qt::TabFocus);
  connect(bar_, &QTabBar::currentChanged, this, [this] {
    if (!settingByCode_ && OnChange) RunHandler(OnChange);
  });
}

void TabControl::AddTab(const QString& caption) {
  settingByCode_ = true;
  bar_->addTab(caption);
  settingByCode_ = false;
  bar_->resize(width(), bar_->sizeHint().height());
}

int TabControl::TabCount() const { return bar_->count(); }

QString TabControl::TabCaption(int index) const { return bar_->tabText(index); }

int TabControl::TabIndex() const { return bar_->currentIndex(); }

void TabControl::SetTabIndex(int index) {
  if (index < 0 || index >= bar_->count()) return;
  settingByCode_ = true;
  bar_->setCurrentIndex(index);
  settingByCode_ = false;
}

void TabControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

void TabControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  const int top = bar_->sizeHint().height() - 1;
  frame.rect = QRect(0, top, width(), height() - top);
  frame.shape = QTabBar::RoundedNorth;
  frame.tabBarSize = bar_->sizeHint();
  frame.tabBarRect = QRect(QPoint(0, 0), bar_->sizeHint());
  frame.selectedTabRect = bar_->tabRect(bar_->currentIndex());
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

void ImageControl::SetPicture(const JpegPicture& picture) {
  image_ = picture.Image().copy();
  stretched_ = QImage();
  update();
}

// Stretched once per picture and size, not at every paint.
void ImageControl::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  if (stretched_.size() != size()) stretched_ = StretchPicture(image_, size());
  QPainter painter(this);
  painter.drawImage(0, 0, stretched_);
}

QImage StretchPicture(const QImage& picture, QSize box) {
  return picture.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

MenuItem::MenuItem(const QString& caption, QObject* parent)
    : QAction(QString(caption).replace(u'&', QStringLiteral("&&")), parent), caption_(caption) {}

void UseDropDownList(QComboBox* box, int visibleRows, int rowHeight) {
  box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  box->setMaxVisibleItems(visibleRows);
  if (rowHeight > 0) box->setItemDelegate(new FixedRowDelegate(rowHeight, box));
}
