/*
 * Picks the checker by system.index and hands its report back unchanged; systems 4 and 5 take only
 * the first string.
 */
#include "LotShapes.h"

#include "core/divination/QianSystems.h"

ShapeReport checkLot(const QianSystem& system, int lotIndex, const QString& first, const QString& second) {
  switch (system.index) {
    case 0: return checkGuandiLot(lotIndex, first, second);
    case 1: return checkHuangDaXianLot(lotIndex, first, second);
    case 2: return checkGuanyinLot(lotIndex, first, second);
    case 3: return checkMazuLot(lotIndex, first, second);
    case 4: return checkZhugeLot(lotIndex, first);
    case 5: return checkJinQianLot(lotIndex, first);
    // Not only index 6: every value outside 0 to 5 lands here.
    default: return checkLingGanLot(lotIndex, first, second);
  }
}
