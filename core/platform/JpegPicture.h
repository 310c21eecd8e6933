#pragma once
// A JPEG picture decoded with libjpeg. A decoder error becomes JpegError; warnings are ignored.

#include <QByteArray>
#include <QImage>

class QIODevice;

class JpegPicture final {
 public:
  // Replaces the picture with the JPEG read from the whole stream.
  void loadFromStream(QIODevice& stream);
  void loadFromData(const QByteArray& data);

  const QImage& image() const { return m_image; }
  int width() const { return m_image.width(); }
  int height() const { return m_image.height(); }

 private:
  QImage m_image;
};

// Decodes JPEG data to an RGB image; throws JpegError with the decoder's message code.
QImage decodeJpeg(const QByteArray& data);
