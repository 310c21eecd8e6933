#include "core/platform/JpegPicture.h"

#include "core/platform/Errors.h"

#include <QIODevice>
#include <QtGlobal>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// libjpeg reports errors through error_exit, which must not return and must not end the process:
// it jumps back to the decode call, which then throws.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void onMessage(j_common_ptr, int) {}  // warnings and trace output are ignored
void onOutput(j_common_ptr) {}

// Plain C-style decode: no C++ object with a destructor lives across setjmp.
// Returns 0 on success, else the decoder's message code.
int decode(const unsigned char* data, unsigned long size, QImage* image) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = onError;
  errors.base.emit_message = onMessage;
  errors.base.output_message = onOutput;
  if (setjmp(errors.jump)) {
    const int code = errors.base.msg_code;
    jpeg_destroy_decompress(&info);
    return code == 0 ? -1 : code;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  // Straight into the format the screen paints, so that no paint converts the pixels again.
#if defined(JCS_EXTENSIONS) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  info.out_color_space = JCS_EXT_BGRX;
  const QImage::Format format = QImage::Format_RGB32;
#elif defined(JCS_EXTENSIONS)
  info.out_color_space = JCS_EXT_XRGB;
  const QImage::Format format = QImage::Format_RGB32;
#else
  info.out_color_space = JCS_RGB;
  const QImage::Format format = QImage::Format_RGB888;
#endif
  jpeg_start_decompress(&info);
  *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), format);
  if (image->isNull()) {
    jpeg_destroy_decompress(&info);
    return -1;  // no memory for the pixels
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return 0;
}

}  // namespace

QImage decodeJpeg(const QByteArray& data) {
  QImage image;
  const int code = decode(reinterpret_cast<const unsigned char*>(data.constData()),
                          static_cast<unsigned long>(data.size()), &image);
  if (code != 0) throw JpegError(code);
  return image;
}

void JpegPicture::loadFromStream(QIODevice& stream) { loadFromData(stream.readAll()); }

void JpegPicture::loadFromData(const QByteArray& data) { m_image = decodeJpeg(data); }
