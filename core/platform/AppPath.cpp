#include "core/platform/AppPath.h"

#include <QCoreApplication>

namespace {
QString g_executableOverride;
}

QString AppPathFromExecutable(const QString& executablePath) {
  qsizetype last = -1;
  for (qsizetype i = 0; i < executablePath.size(); ++i) {
    const QChar c = executablePath[i];
    if (c == u'/' || c == u'\\' || c == u':') last = i;
  }
  if (last < 0) return QStringLiteral("./");
  QString folder = executablePath.left(last + 1);
  const QChar end = folder.back();
  if (end == u':') folder += executablePath.contains(u'/') ? u'/' : u'\\';
  return folder;
}

QString ExecutablePath() {
  return g_executableOverride.isEmpty() ? QCoreApplication::applicationFilePath()
                                        : g_executableOverride;
}

ScopedExecutablePath::ScopedExecutablePath(QString path) : previous_(std::move(g_executableOverride)) {
  g_executableOverride = std::move(path);
}

ScopedExecutablePath::~ScopedExecutablePath() { g_executableOverride = std::move(previous_); }
