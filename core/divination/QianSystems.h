#pragma once
// The seven divination systems: names, pictures, lot counts, numbering, and which numbered
// strings of the content store hold each lot's text.

#include <QString>

#include <array>
#include <cstdint>

inline constexpr int kQianSystemCount = 7;

// The captions as seven fixed 13-byte GBK slots, NUL padded.
extern const char QianCaptionSlots[kQianSystemCount][13];
// The number of lots of each system.
extern const std::int32_t QianLotCounts[kQianSystemCount];

struct QianSystem {
  int Index;
  const char* PictureItem;  // named picture item, lower case as looked up
  int FirstLotNo;           // lot number of lot index 0: 0 or 1
  int FirstString;          // numbered string of lot index 0
  int StringsPerLot;        // 1 or 2
  const char* Joiner;       // put between a lot's two strings

  QString Caption() const;
  std::int32_t LotCount() const { return QianLotCounts[Index]; }
};

extern const std::array<QianSystem, kQianSystemCount> QianSystems;

// The picture the main window shows for a tab index: the system's own, or for any index that is
// no system (no tab selected) the picture systems 5 and 6 share.
QString SystemPictureItem(int tabIndex);

// "第%d签" with the lot number of lot index i.
QString LotLabel(const QianSystem& system, int lotIndex);

// The numbered strings of a lot: second is -1 for one-string systems.
struct LotStringNumbers {
  int first;
  int second;
};
LotStringNumbers StringNumbersOfLot(const QianSystem& system, int lotIndex);

// The lot number a draw r (0..32767) of the generator gives: counted from the system's first
// lot number, r mod the lot count.
int LotNumberFromDraw(const QianSystem& system, int draw);
// The position in the lot list of a lot number.
inline int LotIndexOfNumber(const QianSystem& system, int lotNumber) {
  return lotNumber - system.FirstLotNo;
}
