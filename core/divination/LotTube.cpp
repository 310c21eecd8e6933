/*
 * Alternates two picture names by flipping a counter between 0 and 1; theLotTube checks the
 * override on each call before falling back to the program's tube.
 */
#include "core/divination/LotTube.h"

namespace {

LotTube& programTube() {
  static LotTube tube;
  return tube;
}

}  // namespace

QString LotTube::nextPicture() {
  QString name = m_next == 0 ? QStringLiteral("qian1") : QStringLiteral("qian2");
  m_next = (m_next + 1) % 2;
  return name;
}

LotTube& theLotTube() {
  LotTube* tube = lotTubeOverride();
  return tube ? *tube : programTube();
}

LotTube*& lotTubeOverride() {
  static LotTube* tube = nullptr;
  return tube;
}
