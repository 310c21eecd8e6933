/*
 * Judges a cast by comparing the parity of its two draws, and lists the cup captions by choice
 * number.
 */
#include "core/divination/Cups.h"

CupCast judgeCast(int a, int b) {
  if ((a % 2) != (b % 2)) return CupCast::Holy;
  return a % 2 == 1 ? CupCast::Laughing : CupCast::Yin;
}

const QStringList& cupChoiceCaptions() {
  static const QStringList captions = {QStringLiteral("不用掷杯"), QStringLiteral("一次掷杯"),
                                       QStringLiteral("二次掷杯"), QStringLiteral("三次掷杯")};
  return captions;
}
