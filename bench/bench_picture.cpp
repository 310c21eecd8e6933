// Figures for the lot-tube animation: one look-up of the picture item, its decoding and its
// stretching to the 289 x 281 box, which must stay far below the 300 ms tick.

#include "content/ContentStore.h"
#include "platform/JpegPicture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const int rounds = 200;
  for (const char* name : {"qian1", "qian2", "guandi", "t10"}) {
    std::vector<double> times;
    QImage box(289, 281, QImage::Format_RGB32);
    for (int i = 0; i < rounds; ++i) {
      QElapsedTimer timer;
      timer.start();
      JpegPicture picture;
      Content().LoadItemPicture(QString::fromLatin1(name), picture);
      QPainter painter(&box);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(box.rect(), picture.Image());
      painter.end();
      times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-8s open+decode+stretch: median %.3f ms, p95 %.3f ms, max %.3f ms (%d rounds)\n",
                name, times[times.size() / 2], times[times.size() * 95 / 100], times.back(), rounds);
  }
  return 0;
}
