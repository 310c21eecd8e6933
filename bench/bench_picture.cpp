// Figures for the lot-tube animation: one tick looks the picture item up, decodes it and stretches
// it to the 289 x 281 box as the picture control does. Each is set against a raw libjpeg decode of
// the same bytes in the same run; the tick should stay within about 1.5 times that, and far below
// the 300 ms period.

#include "core/content/ContentStore.h"
#include "core/platform/JpegPicture.h"
#include "ui/platform/Controls.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIODevice>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace {

// The decoder alone, into a plain RGB buffer, with nothing of ours around it.
void rawDecode(const QByteArray& data, std::vector<unsigned char>& pixels) {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  jpeg_start_decompress(&info);
  const size_t stride = static_cast<size_t>(info.output_width) * info.output_components;
  pixels.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
}

double medianMs(int rounds, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    QElapsedTimer timer;
    timer.start();
    work();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int rounds = 200;
  const QSize box(289, 281);
  for (const char* name : {"qian1", "qian2", "guandi", "t10"}) {
    const QByteArray bytes = content().openItem(QString::fromLatin1(name))->readAll();
    std::vector<unsigned char> pixels;
    const double raw = medianMs(rounds, [&] { rawDecode(bytes, pixels); });
    const double tick = medianMs(rounds, [&] {
      JpegPicture picture;
      content().loadItemPicture(QString::fromLatin1(name), picture);
      const QImage shown = stretchPicture(picture.image(), box);
      (void)shown;
    });
    std::printf("%-8s raw decode %.3f ms, tick (look-up, decode, stretch) %.3f ms: %.2fx\n", name, raw, tick,
                tick / raw);
  }
  return 0;
}
