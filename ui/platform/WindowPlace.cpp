#include "ui/platform/WindowPlace.h"

#include "core/shell/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

WindowPlace::WindowPlace(QWidget& window, const PlaceSettings& keys)
    : QObject(&window), m_window(window), m_keys(keys) {
  window.installEventFilter(this);
}

void WindowPlace::restore(const IniFile& settings) {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->availableGeometry());
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (m_keys.width && m_keys.height) {
    const QSize stored(readSetting(settings, *m_keys.width), readSetting(settings, *m_keys.height));
    const QSize extra = m_window.frameGeometry().size() - m_window.size();
    m_window.resize(primary ? fitClientSize(stored, primary->availableVirtualGeometry().size(), extra)
                            : stored);
  }
  QPoint at(readSetting(settings, *m_keys.left), readSetting(settings, *m_keys.top));
  if (at.x() == kNotPlaced || at.y() == kNotPlaced) {
    const QWidget* owner = m_window.parentWidget() ? m_window.parentWidget()->window() : nullptr;
    const QRect over = owner && owner->isVisible() ? owner->frameGeometry()
                       : primary                   ? primary->availableGeometry()
                                                   : QRect(0, 0, m_window.width(), m_window.height());
    at = over.center() - QPoint(m_window.width() / 2, m_window.height() / 2);
  }
  at = keepTitleBarOnScreen(at, m_window.frameGeometry().width(), screens);
  m_window.move(at);
  m_framePosition = at;
}

void WindowPlace::store(SettingsWrite& write) const {
  if (m_window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  write.put(*m_keys.left, m_window.x());
  write.put(*m_keys.top, m_window.y());
  if (!m_keys.width || !m_keys.height) return;
  write.put(*m_keys.width, m_window.width());
  write.put(*m_keys.height, m_window.height());
}

// The first event after the window manager has framed the window puts the frame where it was.
bool WindowPlace::eventFilter(QObject* watched, QEvent* event) {
  if (m_framePosition && m_window.isVisible() &&
      m_window.frameGeometry().topLeft() != m_window.geometry().topLeft()) {
    const QPoint wanted = *m_framePosition;
    m_framePosition.reset();
    if (m_window.pos() != wanted) m_window.move(wanted);
  }
  return QObject::eventFilter(watched, event);
}
