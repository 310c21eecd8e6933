#include "LotShapes.h"

#include "core/divination/QianSystems.h"

ShapeReport CheckLot(const QianSystem& system, int lotIndex, const QString& first, const QString& second) {
  switch (system.Index) {
    case 0:
      return CheckGuandiLot(lotIndex, first, second);
    case 1:
      return CheckHuangDaXianLot(lotIndex, first, second);
    case 2:
      return CheckGuanyinLot(lotIndex, first, second);
    case 3:
      return CheckMazuLot(lotIndex, first, second);
    case 4:
      return CheckZhugeLot(lotIndex, first);
    case 5:
      return CheckJinQianLot(lotIndex, first);
    default:
      return CheckLingGanLot(lotIndex, first, second);
  }
}
