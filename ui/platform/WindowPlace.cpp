#include "ui/platform/WindowPlace.h"

#include "core/shell/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

WindowPlace::WindowPlace(QWidget& window, const PlaceSettings& keys)
    : QObject(&window), m_window(window), m_keys(keys) {
  m_framing.setInterval(kFramingInterval);
  connect(&m_framing, &QTimer::timeout, this, &WindowPlace::putFrameBack);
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
  at = keepTitleBarOnScreen(at, {m_window.frameGeometry().width(), kTitleBarHeight}, screens);
  m_window.move(at);
  m_framePosition = at;
  m_framingChecks = 0;
  m_framing.start();
}

void WindowPlace::store(SettingsWrite& write) const {
  if (m_window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QWindow* handle = m_window.windowHandle();
  const QPoint frame = handle ? handle->framePosition() : m_window.pos();
  write.put(*m_keys.left, frame.x());
  write.put(*m_keys.top, frame.y());
  if (!m_keys.width || !m_keys.height) return;
  write.put(*m_keys.width, m_window.width());
  write.put(*m_keys.height, m_window.height());
}

// The window manager frames the shown window a little later, and the window gets no event of it:
// once the window system knows the frame, the frame goes where it was. Looked at for a while; a
// window never framed (no window manager) keeps its place. The window system is asked itself: the
// widget learns of the frame only with its next move.
void WindowPlace::putFrameBack() {
  QWindow* handle = m_window.windowHandle();
  if (!m_framePosition || !handle || ++m_framingChecks > kFramingChecks) {
    m_framing.stop();
    return;
  }
  const QMargins frame = handle->frameMargins();
  if (!m_window.isVisible() || (frame.left() == 0 && frame.top() == 0)) return;
  m_framing.stop();
  // The client area goes where it puts the frame there: window managers place a client-positioned
  // window exactly, a frame position after its own rules.
  // Now that the frame's real height is known, its title bar is kept on a screen once more.
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->availableGeometry());
  const QPoint wanted = keepTitleBarOnScreen(
      *m_framePosition, {m_window.width() + frame.left() + frame.right(), frame.top()}, screens);
  const QPoint client = wanted + QPoint(frame.left(), frame.top());
  m_framePosition.reset();
  if (handle->position() != client) handle->setPosition(client);
}
