#pragma once
// A JPEG picture decoded with libjpeg. A decoder error becomes EJPEG; warnings are ignored.

#include <QByteArray>
#include <QImage>

class QIODevice;

class JpegPicture final {
 public:
  // Replaces the picture with the JPEG read from the whole stream.
  void LoadFromStream(QIODevice& stream);
  void LoadFromData(const QByteArray& data);

  const QImage& Image() const { return image_; }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

 private:
  QImage image_;
};

// Decodes JPEG data to an RGB image; throws EJPEG with the decoder's message code.
QImage DecodeJpeg(const QByteArray& data);
