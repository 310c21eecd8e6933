#include "ui/platform/WindowPlace.h"

#include "core/shell/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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
    // Over the main window, yet whole on the screen where it fits there.
    if (primary) {
      const QRect screen = primary->availableGeometry();
      at.setX(
          std::max(screen.left(), std::min(at.x(), screen.right() + 1 - m_window.frameGeometry().width())));
      at.setY(
          std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - m_window.frameGeometry().height())));
    }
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

// Once the window manager has framed the window (its frame then lies apart from the client area),
// the frame goes where it was; the check runs after each event has been dealt with, when the
// window's geometry is up to date.
bool WindowPlace::eventFilter(QObject* watched, QEvent* event) {
  if (m_framePosition && watched == &m_window)
    QMetaObject::invokeMethod(this, &WindowPlace::putFrameBack, Qt::QueuedConnection);
  return QObject::eventFilter(watched, event);
}

void WindowPlace::putFrameBack() {
  if (!m_framePosition || !m_window.isVisible()) return;
  if (m_window.frameGeometry().topLeft() == m_window.geometry().topLeft()) return;
  const QPoint wanted = *m_framePosition;
  m_framePosition.reset();
  if (m_window.pos() != wanted) m_window.move(wanted);
}
