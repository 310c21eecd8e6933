#pragma once
// Small fixtures the test programs share.

#include "core/platform/AppPath.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// A JPEG of one flat colour; its size and colour tell which picture a window shows.
inline QByteArray FlatJpeg(int width = 8, int height = 8, QColor colour = Qt::gray) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 100);
  return bytes;
}

inline QByteArray FileBytes(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFileBytes(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// Sets an environment variable for as long as it lives.
class ScopedEnvironment final {
 public:
  ScopedEnvironment(const char* name, const QString& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
    qputenv(name, QFile::encodeName(value));
  }
  ~ScopedEnvironment() { had_ ? qputenv(name_, previous_) : qunsetenv(name_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray previous_;
};

// A fresh, empty program folder with its dat/ folder, where the program under test runs; the
// user's own folders lie in it too, so that no test sees the skins or settings of whoever runs it.
class ProgramFolder final {
 public:
  ProgramFolder()
      : executable_(Path(QStringLiteral("chengxin"))),
        config_("XDG_CONFIG_HOME", Path(QStringLiteral("user/config"))),
        data_("XDG_DATA_HOME", Path(QStringLiteral("user/data"))) {
    QDir(folder_.path()).mkpath(QStringLiteral("dat"));
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }
  QString SettingsPath() const { return Path(QStringLiteral("dat/DizOz.ini")); }
  QByteArray Settings() const { return FileBytes(SettingsPath()); }

 private:
  QTemporaryDir folder_;
  ScopedExecutablePath executable_;
  ScopedEnvironment config_;
  ScopedEnvironment data_;
};
