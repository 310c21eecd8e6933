#include "core/divination/Cups.h"

CupCast judgeCast(int a, int b) {
  if ((a % 2) != (b % 2)) return CupCast::Holy;
  return a % 2 == 1 ? CupCast::Laughing : CupCast::Yin;
}
