#pragma once
// Small fixtures the test programs share.

#include "platform/AppPath.h"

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

// A fresh, empty program folder with its dat/ folder, where the program under test runs.
class ProgramFolder final {
 public:
  ProgramFolder() : executable_(Path(QStringLiteral("chengxin"))) {
    QDir(folder_.path()).mkpath(QStringLiteral("dat"));
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }
  QString SettingsPath() const { return Path(QStringLiteral("dat/DizOz.ini")); }
  QByteArray Settings() const { return FileBytes(SettingsPath()); }

 private:
  QTemporaryDir folder_;
  ScopedExecutablePath executable_;
};
