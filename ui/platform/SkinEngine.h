#pragma once
// The skin engine: a skin file is a Qt style sheet (UTF-8) applied to the whole application, so
// that every window, dialog and message box takes it at once. Inactive means no style sheet.

#include <QString>

class SkinData final {
 public:
  // Loads the skin from path when it is usable (any other file loads nothing and says nothing)
  // and applies it at once when active.
  void setSkinFile(const QString& path);
  const QString& skinFile() const { return m_skinFile; }
  // Shows the loaded skin on every window, or gives them the system's own look back.
  void setActive(bool active);
  bool active() const { return m_active; }
  const QString& styleSheet() const { return m_styleSheet; }

 private:
  void apply() const;

  QString m_skinFile;
  QString m_styleSheet;
  bool m_active = false;
};

// Whether a skin file can be used: there (found without regard to letter case), readable, and
// no larger than any real skin (a style sheet of a few kilobytes): a huge one would freeze every
// window while the toolkit parses it.
enum class SkinFileState { Usable, Missing, Unreadable, TooLarge };
inline constexpr qint64 kLargestSkinFile = 1024 * 1024;
SkinFileState checkSkinFile(const QString& path);

// The style sheet with its relative url()s made absolute against folder.
QString resolveSkinUrls(const QString& styleSheet, const QString& folder);

// The existing file in path's folder whose name equals path's name without regard to letter case;
// empty when there is none.
QString findFileIgnoringCase(const QString& path);
