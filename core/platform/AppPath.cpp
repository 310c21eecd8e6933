/*
 * Cuts an executable's path after its last separator to get the program folder, and supplies that
 * path, from the override if one is set.
 */
#include "core/platform/AppPath.h"

#include <QCoreApplication>

QString appPathFromExecutable(const QString& executablePath) {
  qsizetype last = -1;
  for (qsizetype i = 0; i < executablePath.size(); ++i) {
    const QChar c = executablePath[i];
    if (c == u'/' || c == u'\\' || c == u':') last = i;
  }
  if (last < 0) return QStringLiteral("./");
  QString folder = executablePath.left(last + 1);
  const QChar end = folder.back();
  // "C:app" is cut to "C:" and gets a backslash; a path that contains '/' gets '/' instead.
  if (end == u':') folder += executablePath.contains(u'/') ? u'/' : u'\\';
  return folder;
}

QString executablePath() {
  const QString& path = executablePathOverride();
  return path.isEmpty() ? QCoreApplication::applicationFilePath() : path;
}

QString& executablePathOverride() {
  static QString path;
  return path;
}
