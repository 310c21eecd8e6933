#pragma once
// The skin engine: a skin file is a Qt style sheet (UTF-8) applied to the whole application, so
// that every window, dialog and message box takes it at once. Inactive means no style sheet.

#include <QString>

class SkinEngine final {
 public:
  // Loads the skin from path when it is usable (any other file loads nothing and says nothing)
  // and applies it at once when active.
  void setSkinFile(const QString& path);
  const QString& skinFile() const { return m_skinFile; }
  // Shows the loaded skin on every window, or gives them the system's own look back.
  void setActive(bool active);
  bool isActive() const { return m_active; }
  const QString& styleSheet() const { return m_styleSheet; }

 private:
  void apply() const;

  QString m_skinFile;
  QString m_styleSheet;
  bool m_active = false;
};
