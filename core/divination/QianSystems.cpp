/*
 * Holds the tables of the seven systems and the arithmetic from a lot index or a draw to lot and
 * string numbers. The three tables run in the same order, and a system's index field is its
 * subscript into the captions and the counts, so a system must keep the same place in all of them.
 */
#include "core/divination/QianSystems.h"

#include "core/platform/Gbk.h"

const char kQianCaptionSlots[kQianSystemCount][13] = {
    "\xb9\xd8\xb5\xdb\xc1\xe9\xc7\xa9",                  // 关帝灵签
    "\xbb\xc6\xb4\xf3\xcf\xc9\xc1\xe9\xc7\xa9",          // 黄大仙灵签
    "\xb9\xdb\xd2\xf4\xc1\xe9\xc7\xa9",                  // 观音灵签
    "\xc2\xe8\xd7\xe6\xc1\xe9\xc7\xa9",                  // 妈祖灵签
    "\xd6\xee\xb8\xf0\xc9\xf1\xc7\xa9",                  // 诸葛神签
    "\xbd\xf0\xc7\xae\xbf\xce",                          // 金钱课
    "\xd6\xee\xb8\xf0\xc1\xe9\xb8\xd0\xc9\xf1\xd8\xd4",  // 诸葛灵感神卦
};

const std::int32_t kQianLotCounts[kQianSystemCount] = {101, 100, 100, 61, 384, 64, 32};

namespace {
const char kSharedPicture[] = "tongyong";
}  // namespace

const std::array<QianSystem, kQianSystemCount> kQianSystems = {{
    {0, "guandi", 0, 2000, 2, "\r\n"},
    {1, "hdx", 1, 2300, 2, "\r\n"},
    {2, "guanyin", 1, 2700, 2, ""},
    {3, "mazu", 0, 3000, 2, ""},
    {4, "zhuge", 1, 1001, 1, ""},
    {5, kSharedPicture, 1, 1401, 1, ""},
    {6, kSharedPicture, 1, 3200, 2, ""},
}};

QString QianSystem::caption() const { return fromGbk(QByteArray(kQianCaptionSlots[index])); }

QString systemPictureItem(int tabIndex) {
  const bool isSystem = tabIndex >= 0 && tabIndex < kQianSystemCount;
  return QString::fromLatin1(isSystem ? kQianSystems[tabIndex].pictureItem : kSharedPicture);
}

QString lotLabel(const QianSystem& system, int lotIndex) {
  return QStringLiteral("第%1签").arg(lotIndex + system.firstLotNo);
}

LotStringNumbers stringNumbersOfLot(const QianSystem& system, int lotIndex) {
  // In system 4, lot index 3 has the one string 1001 + 3 = 1004.
  if (system.stringsPerLot == 1) return {system.firstString + lotIndex, -1};
  // Two strings of a lot are neighbours: in system 1, lot index 3 has 2306 and 2307.
  return {system.firstString + 2 * lotIndex, system.firstString + 2 * lotIndex + 1};
}

// For system 1 a draw of 250 gives 250 % 100 + 1 = 51.
int lotNumberFromDraw(const QianSystem& system, int draw) {
  return draw % system.lotCount() + system.firstLotNo;
}
