#pragma once
// Where a window of the program's own other than the main window comes back: its frame position
// (and a sizeable window's client size) is kept in the settings file, written when it closes and
// restored before it is next shown, brought within the screens' reach. A window never placed
// opens at its designed size, centred over the window it belongs to.

#include "core/shell/Settings.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

#include <optional>

class QWidget;

struct PlaceSettings {
  const Setting<int>* left;
  const Setting<int>* top;
  const Setting<int>* width = nullptr;  // none for a window of fixed size
  const Setting<int>* height = nullptr;
};

class WindowPlace final : public QObject {
 public:
  WindowPlace(QWidget& window, const PlaceSettings& keys);

  // Before the window is shown.
  void restore(const IniFile& settings);
  // The window's place as it is now; nothing while it is minimised or maximised.
  void store(SettingsWrite& write) const;

 private:
  static constexpr int kFramingInterval = 20;  // ms
  static constexpr int kFramingChecks = 100;   // two seconds

  void putFrameBack();

  QWidget& m_window;
  PlaceSettings m_keys;
  QTimer m_framing;
  int m_framingChecks = 0;
  // The frame position to put back once the window manager has framed the window: before that,
  // the toolkit places the client area there instead.
  std::optional<QPoint> m_framePosition;
};
