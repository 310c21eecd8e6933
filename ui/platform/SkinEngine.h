#pragma once
// The skin engine: a skin file is a Qt style sheet (UTF-8) applied to the whole application, so
// that every window, dialog and message box takes it at once. Inactive means no style sheet.

#include <QString>

class SkinData final {
 public:
  // Loads the skin from path when it is usable (any other file loads nothing and says nothing)
  // and applies it at once when active.
  void SetSkinFile(const QString& path);
  const QString& SkinFile() const { return skinFile_; }
  // Shows the loaded skin on every window, or gives them the system's own look back.
  void SetActive(bool active);
  bool Active() const { return active_; }
  const QString& StyleSheet() const { return styleSheet_; }

 private:
  void apply() const;

  QString skinFile_;
  QString styleSheet_;
  bool active_ = false;
};

// Whether a skin file can be used: there (found without regard to letter case), readable, and
// no larger than any real skin (a style sheet of a few kilobytes): a huge one would freeze every
// window while the toolkit parses it.
enum class SkinFileState { Usable, Missing, Unreadable, TooLarge };
inline constexpr qint64 kLargestSkinFile = 1024 * 1024;
SkinFileState CheckSkinFile(const QString& path);

// The style sheet with its relative url()s made absolute against folder.
QString ResolveSkinUrls(const QString& styleSheet, const QString& folder);

// The existing file in path's folder whose name equals path's name without regard to letter case;
// empty when there is none.
QString FindFileIgnoringCase(const QString& path);
