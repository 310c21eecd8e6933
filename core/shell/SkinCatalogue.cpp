/*
 * Lists the skin files of several folders and leads from a skin's name back to its file. The
 * constructor reads the folders once, and path looks on the disk again at each call. File names
 * are matched without regard to case through findFileIgnoringCase, which checkSkinFile uses too
 * before it tests whether the file opens and how large it is.
 */
#include "core/shell/SkinCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {
const QString kSkinExtension = QStringLiteral(".skn");
}  // namespace

SkinCatalogue::SkinCatalogue(QStringList folders) : m_folders(std::move(folders)) {
  for (const QString& folder : m_folders) {
    const QStringList found = QDir(folder).entryList({u'*' + kSkinExtension}, QDir::Files | QDir::Hidden);
    for (const QString& name : found) {
      // Folders are read in the order given, so of "Mx1.skn" and "mx1.skn" the one from the
      // earlier folder stays.
      if (!m_fileNames.contains(name, Qt::CaseInsensitive)) m_fileNames.append(name);
    }
  }
  std::sort(m_fileNames.begin(), m_fileNames.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

QString SkinCatalogue::path(const QString& name) const {
  const bool plain = !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u"..";
  if (!plain) return {};
  const QString file = name + kSkinExtension;
  for (const QString& folder : m_folders) {
    // The path is returned as composed, not in the letter case on the disk, so whoever opens it
    // has to look it up again as checkSkinFile does.
    if (!findFileIgnoringCase(folder + file).isEmpty()) return folder + file;
  }
  // value(0) gives an empty string when there are no folders, where an index would be out of
  // range.
  return m_folders.value(0) + file;
}

QString skinNameOfFile(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf(u'.');
  return dot < 0 ? fileName : fileName.left(dot);
}

SkinFileState checkSkinFile(const QString& path) {
  // The empty path that path() returns for a refused name ends here.
  if (path.isEmpty()) return SkinFileState::Missing;
  const QString found = findFileIgnoringCase(path);
  if (found.isEmpty()) return SkinFileState::Missing;
  QFile file(found);
  if (!file.open(QIODevice::ReadOnly)) return SkinFileState::Unreadable;
  // A file of exactly 1,048,576 bytes is still usable; one byte more is too large.
  return file.size() > kLargestSkinFile ? SkinFileState::TooLarge : SkinFileState::Usable;
}

QString resolveSkinUrls(const QString& styleSheet, const QString& folder) {
  // Group 1 is the opening quote or nothing, and \1 asks for the same before the bracket; group 2
  // is the target.
  static const QRegularExpression url(QString::fromLatin1("url\\(\\s*([\"']?)([^)\"']+)\\1\\s*\\)"));
  QString resolved;
  qsizetype last = 0;
  for (auto match = url.globalMatch(styleSheet); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    const QString target = found.captured(2).trimmed();
    resolved += styleSheet.mid(last, found.capturedStart() - last);
    // Absolute paths and Qt resources (":/...") stay as written. With the folder "/a/skins",
    // url(img/x.png) becomes url("/a/skins/img/x.png").
    const bool relative = QDir::isRelativePath(target) && !target.startsWith(u':');
    resolved +=
        relative ? QStringLiteral("url(\"%1\")").arg(QDir(folder).filePath(target)) : found.captured(0);
    last = found.capturedEnd();
  }
  return resolved + styleSheet.mid(last);
}

QString findFileIgnoringCase(const QString& path) {
  const QFileInfo info(path);
  // An exact match wins over names that differ in case, and spares listing the folder.
  if (info.isFile()) return path;
  const QDir folder = info.absoluteDir();
  for (const QString& name : folder.entryList(QDir::Files)) {
    if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) return folder.filePath(name);
  }
  return {};
}
