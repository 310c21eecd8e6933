#pragma once
// The skins the program offers and the files they come from. A skin is a *.skn file (a Qt style
// sheet) in one of the skin folders: the program's skins/, then the user's.

#include <QString>
#include <QStringList>

class SkinCatalogue final {
 public:
  explicit SkinCatalogue(QStringList folders);

  // The skin files' names, sorted without regard to case, so that the order does not depend on
  // the file system; a user's skin of the same name as one of the program's is the program's.
  QStringList fileNames() const { return m_fileNames; }
  // The file of a skin's name: in the first folder that holds it (found without regard to case),
  // else where the first folder would hold it. A name that is no plain file name (one with a
  // folder in it, such as "../x", from an edited settings file) has no file: the look-up stays
  // inside the skin folders.
  QString path(const QString& name) const;

 private:
  QStringList m_folders;
  QStringList m_fileNames;
};

// A skin's name in the menu: its file name without its last extension, so that "my.theme.skn" is
// "my.theme" and leads back to its file.
QString skinNameOfFile(const QString& fileName);

// Whether a skin file can be used: there (found without regard to letter case), readable, and
// no larger than any real skin (a style sheet of a few kilobytes): a huge one would freeze every
// window while the toolkit parses it.
enum class SkinFileState { Usable, Missing, Unreadable, TooLarge };
inline constexpr qint64 kLargestSkinFile = 1024LL * 1024;
SkinFileState checkSkinFile(const QString& path);

// The style sheet with its relative url()s made absolute against folder.
QString resolveSkinUrls(const QString& styleSheet, const QString& folder);

// The existing file in path's folder whose name equals path's name without regard to letter case;
// empty when there is none.
QString findFileIgnoringCase(const QString& path);
