#pragma once
// Small fixtures the test programs share.

#include "core/platform/AppPath.h"
#include "core/platform/Random.h"
#include "core/platform/ScopedOverride.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// A JPEG of one flat colour; its size and colour tell which picture a window shows.
inline QByteArray flatJpeg(int width = 8, int height = 8, QColor colour = Qt::gray) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 100);
  return bytes;
}

// The calendar clock stopped at seconds since 1970, for as long as it lives: what the dialogs seed
// the generator with and the journal dates its entries by.
inline ScopedOverride clockAt(std::int64_t seconds) {
  return {calendarClockOverride(), std::function<std::int64_t()>([seconds] { return seconds; })};
}

inline QByteArray fileBytes(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFileBytes(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// A control of a window or dialog, found by its object name, as a test finds what a user sees; a
// test that names a control the window lacks stops at once.
template <typename T>
T* child(const QObject& parent, const char* name) {
  T* found = parent.findChild<T*>(QString::fromLatin1(name));
  if (!found)
    qFatal("%s has no %s named %s", parent.metaObject()->className(), T::staticMetaObject.className(), name);
  return found;
}

// Sets an environment variable for as long as it lives.
class ScopedEnvironment final {
 public:
  ScopedEnvironment(const char* name, const QString& value)
      : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name)) {
    qputenv(name, QFile::encodeName(value));
  }
  ~ScopedEnvironment() { m_had ? qputenv(m_name, m_previous) : qunsetenv(m_name); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* m_name;
  bool m_had;
  QByteArray m_previous;
};

// A fresh, empty program folder with its dat/ folder, where the program under test runs; the
// user's own folders lie in it too, so that no test sees the skins or settings of whoever runs it.
class ProgramFolder final {
 public:
  ProgramFolder()
      : m_executable(executablePathOverride(), path(QStringLiteral("chengxin"))),
        m_config("XDG_CONFIG_HOME", path(QStringLiteral("user/config"))),
        m_data("XDG_DATA_HOME", path(QStringLiteral("user/data"))) {
    QDir(m_folder.path()).mkpath(QStringLiteral("dat"));
  }

  // The folder with one trailing separator, as the program names it.
  QString programFolder() const { return m_folder.path() + u'/'; }
  QString path(const QString& name) const { return m_folder.filePath(name); }
  QString settingsPath() const { return path(QStringLiteral("dat/DizOz.ini")); }
  QByteArray settings() const { return fileBytes(settingsPath()); }

 private:
  QTemporaryDir m_folder;
  ScopedOverride m_executable;
  ScopedEnvironment m_config;
  ScopedEnvironment m_data;
};
