#pragma once
// Small fixtures the test programs share.

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>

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
