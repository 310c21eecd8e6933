#pragma once
// The skin engine: a skin file is a Qt style sheet (UTF-8) applied to the whole application, so
// that every window, dialog and message box takes it at once. Inactive means no style sheet.

#include <QString>

// What became of a skin file asked for: loaded, or refused and why.
enum class SkinLoad { Loaded, Missing, TooLarge, Unparsable };

class SkinEngine final {
 public:
  // Loads the skin from path and applies it at once when active. A file that is not there, cannot
  // be read, is larger than any style sheet or does not parse as one loads nothing, and the skin
  // loaded before stays.
  SkinLoad setSkinFile(const QString& path);
  // The file of the skin loaded, empty while none is.
  const QString& skinFile() const { return m_skinFile; }
  // Shows the loaded skin on every window, or gives them the system's own look back.
  void setActive(bool active);
  bool isActive() const { return m_active; }
  const QString& styleSheet() const { return m_styleSheet; }

  // Whether Qt can parse the style sheet: one it cannot would be applied as nothing.
  static bool parses(const QString& styleSheet);

 private:
  void apply() const;

  QString m_skinFile;
  QString m_styleSheet;
  bool m_active = false;
};
