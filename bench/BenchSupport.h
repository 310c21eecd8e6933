#pragma once
// What the benchmarks share: a timer around a piece of work, and filler text and files of it.

#include "core/platform/Gbk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QString>

#include <functional>

// Filler text only: the benchmarks need many distinct GBK characters, not meaning.
inline const QString kFiller = QStringLiteral(
    "天地玄黄山川草木日月星辰风雨雷电春夏秋冬东南西北金木水火土甲乙丙丁戊己庚辛壬癸"
    "子丑寅卯辰巳午未申酉戌亥琴棋书画诗酒花茶梅兰竹菊松柏桃李江河湖海舟车楼阁亭台，。、");

inline double milliseconds(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The end of a widget's next paint: the event is delivered here first and the time taken after.
class PaintWatch final : public QObject {
 public:
  void start() {
    m_painted = false;
    m_timer.start();
  }
  bool painted() const { return m_painted; }
  double milliseconds() const { return m_took; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || m_painted || m_delivering) return false;
    m_delivering = true;
    QCoreApplication::sendEvent(watched, event);
    m_delivering = false;
    m_took = static_cast<double>(m_timer.nsecsElapsed()) / 1e6;
    m_painted = true;
    return true;
  }

 private:
  QElapsedTimer m_timer;
  double m_took = 0;
  bool m_painted = true;
  bool m_delivering = false;
};

// The time from a command to the end of the next paint of the widget watch is installed on.
inline double untilPainted(PaintWatch& watch, const std::function<void()>& command) {
  watch.start();
  command();
  while (!watch.painted()) QCoreApplication::processEvents();
  return watch.milliseconds();
}

// About megabytes of GBK text (a megabyte being 10^6 bytes) in lines of about 100 bytes, each its
// own paragraph, or all of them one paragraph.
inline QByteArray gbkText(int megabytes, bool oneParagraph = false) {
  const qint64 size = megabytes * 1000000LL;
  QByteArray bytes;
  bytes.reserve(size + 200);
  for (int n = 0; bytes.size() < size; ++n) {
    QString line;
    for (int i = 0; i < 48; ++i) line += kFiller[(n * 7 + i * 3) % kFiller.size()];
    bytes += toGbk(line);
    if (!oneParagraph) bytes += "\r\n";
  }
  return bytes;
}

inline void writeFile(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}
