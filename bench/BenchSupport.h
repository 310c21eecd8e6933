#pragma once
// What the benchmarks share: a timer around a piece of work, and filler text.

#include <QElapsedTimer>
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
