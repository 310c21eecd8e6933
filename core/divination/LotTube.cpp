#include "core/divination/LotTube.h"

namespace {

LotTube& programTube() {
  static LotTube tube;
  return tube;
}

LotTube* gTube = nullptr;

}  // namespace

QString LotTube::nextPicture() {
  const QString name = m_next == 0 ? QStringLiteral("qian1") : QStringLiteral("qian2");
  m_next = (m_next + 1) % 2;
  return name;
}

LotTube& theLotTube() { return gTube ? *gTube : programTube(); }

ScopedLotTube::ScopedLotTube() : m_previous(gTube) { gTube = &m_tube; }

ScopedLotTube::~ScopedLotTube() { gTube = m_previous; }
