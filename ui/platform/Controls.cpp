/*
 * Fits Qt's tab strip, picture area, menu item and lists to fixed looks, mostly by overriding size
 * hints and painting. The tab control places its bar across its own top and paints the shared face
 * beneath; a flag raised around changes made by code separates them from the user's clicks. The
 * picture control caches a stretched copy that is renewed when the picture or the size changes.
 */
#include "ui/platform/Controls.h"

#include "core/platform/JpegPicture.h"

#include <QComboBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStyledItemDelegate>
#include <QTabBar>

namespace {

// List rows of one fixed height.
class FixedRowDelegate final : public QStyledItemDelegate {
 public:
  FixedRowDelegate(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), m_rowHeight(rowHeight) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight};
  }

 private:
  int m_rowHeight;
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
    // The room left beside the captions is split evenly. In a strip 300 wide with captions of 40,
    // 50 and 60, the share is (300 - 150) / 3 = 50 and the tabs become 90, 100 and 110. When the
    // captions leave no room, the share is not positive and the style's own size stands.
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
      painter.setPen(
          option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
      QRect label = option.rect;
      // The captions of unselected tabs sit one pixel lower than that of the selected tab.
      if (!(option.state & QStyle::State_Selected)) label.translate(0, 1);
      painter.drawText(label, Qt::AlignCenter, option.text);
    };
    // The selected tab is painted last, so that its shape lies over its neighbours where they
    // overlap.
    for (int i = 0; i < count(); ++i) {
      if (i != currentIndex()) paintTab(i);
    }
    if (currentIndex() >= 0) paintTab(currentIndex());
  }
};

}  // namespace

TabControl::TabControl(QWidget* parent) : QWidget(parent), m_bar(new FittedTabBar(this)) {
  m_bar->setDrawBase(false);
  // The widths already come from tabSizeHint(), so the bar must not stretch the tabs itself.
  m_bar->setExpanding(false);
  m_bar->setUsesScrollButtons(true);
  m_bar->setElideMode(Qt::ElideNone);
  m_bar->setFocusPolicy(Qt::TabFocus);
  connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
    if (!m_settingByCode) emit tabChosen(index);
  });
}

void TabControl::addTab(const QString& caption) {
  // The first tab added becomes the current one and makes the bar signal a change, which must not
  // pass for a user's choice.
  m_settingByCode = true;
  m_bar->addTab(caption);
  m_settingByCode = false;
  // A new tab can change the bar's height without this control being resized, so resizeEvent()
  // cannot be relied on here.
  m_bar->resize(width(), m_bar->sizeHint().height());
}

int TabControl::tabCount() const { return m_bar->count(); }

QString TabControl::tabCaption(int index) const { return m_bar->tabText(index); }

int TabControl::tabIndex() const { return m_bar->currentIndex(); }

void TabControl::setTabIndex(int index) {
  if (index < 0 || index >= m_bar->count()) return;
  m_settingByCode = true;
  m_bar->setCurrentIndex(index);
  m_settingByCode = false;
}

void TabControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
}

void TabControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  // The face starts on the strip's last pixel row: with a strip 24 high, top is 23. The bar is a
  // child and paints over that shared row.
  const int top = m_bar->sizeHint().height() - 1;
  frame.rect = QRect(0, top, width(), height() - top);
  frame.shape = QTabBar::RoundedNorth;
  frame.tabBarSize = m_bar->sizeHint();
  frame.tabBarRect = QRect(QPoint(0, 0), m_bar->sizeHint());
  frame.selectedTabRect = m_bar->tabRect(m_bar->currentIndex());
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

void ImageControl::setPicture(const JpegPicture& picture) {
  m_image = picture.image().copy();
  // Painting compares sizes only, so without this a new picture in an unchanged box would still
  // show the old one.
  m_stretched = QImage();
  update();
}

// Stretched once per picture and size, not at every paint.
void ImageControl::paintEvent(QPaintEvent*) {
  if (m_image.isNull()) return;
  if (m_stretched.size() != size()) m_stretched = stretchPicture(m_image, size());
  QPainter painter(this);
  painter.drawImage(0, 0, m_stretched);
}

QImage stretchPicture(const QImage& picture, QSize box) {
  return picture.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Qt reads a single & as an accelerator mark, so "A & B" is passed on as "A && B"; caption() still
// gives the original.
MenuItem::MenuItem(const QString& caption, QObject* parent)
    : QAction(QString(caption).replace(u'&', QStringLiteral("&&")), parent), m_caption(caption) {}

void useDropDownList(QComboBox* box, int visibleRows, int rowHeight) {
  // Styles that open the list like a menu ignore the row limit set below; this makes them use a
  // plain list.
  box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  box->setMaxVisibleItems(visibleRows);
  // The box does not take ownership of a delegate, so it is made the parent to have it deleted
  // along with it.
  if (rowHeight > 0) box->setItemDelegate(new FixedRowDelegate(rowHeight, box));
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 6);
}
