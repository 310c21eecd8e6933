#include "core/divination/LotTube.h"

namespace {

LotTube& programTube() {
  static LotTube tube;
  return tube;
}

LotTube* g_tube = nullptr;

}  // namespace

QString LotTube::NextPicture() {
  const QString name = next_ == 0 ? QStringLiteral("qian1") : QStringLiteral("qian2");
  next_ = (next_ + 1) % 2;
  return name;
}

LotTube& TheLotTube() { return g_tube ? *g_tube : programTube(); }

ScopedLotTube::ScopedLotTube() : previous_(g_tube) { g_tube = &tube_; }

ScopedLotTube::~ScopedLotTube() { g_tube = previous_; }
