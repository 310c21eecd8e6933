#pragma once
// The seven divination systems: names, pictures, lot counts, numbering, and which numbered
// strings of the content store hold each lot's text.

#include <QString>

#include <array>
#include <cstdint>

inline constexpr int kQianSystemCount = 7;

// The captions as seven fixed 13-byte GBK slots, NUL padded.
extern const char kQianCaptionSlots[kQianSystemCount][13];
// The number of lots of each system.
extern const std::int32_t kQianLotCounts[kQianSystemCount];

struct QianSystem {
  int index;
  const char* pictureItem;  // named picture item, lower case as looked up
  int firstLotNo;           // lot number of lot index 0: 0 or 1
  int firstString;          // numbered string of lot index 0
  int stringsPerLot;        // 1 or 2
  const char* joiner;       // put between a lot's two strings

  QString caption() const;
  std::int32_t lotCount() const { return kQianLotCounts[index]; }
};

extern const std::array<QianSystem, kQianSystemCount> kQianSystems;

// The picture the main window shows for a tab index: the system's own, or for any index that is
// no system (no tab selected) the picture systems 5 and 6 share.
QString systemPictureItem(int tabIndex);

// "第%d签" with the lot number of lot index i.
QString lotLabel(const QianSystem& system, int lotIndex);

// The numbered strings of a lot: second is -1 for one-string systems.
struct LotStringNumbers {
  int first;
  int second;
};
LotStringNumbers stringNumbersOfLot(const QianSystem& system, int lotIndex);

// The lot number a draw r (0..32767) of the generator gives: counted from the system's first
// lot number, r mod the lot count.
int lotNumberFromDraw(const QianSystem& system, int draw);
// The position in the lot list of a lot number.
inline int lotIndexOfNumber(const QianSystem& system, int lotNumber) { return lotNumber - system.firstLotNo; }
