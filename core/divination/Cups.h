#pragma once
// Casting the two moon blocks: what a pair of draws shows, the cup choices the draw dialog
// offers, and the tally of casts a reading took.

#include <QStringList>

enum class CupCast { Holy, Laughing, Yin };

// a and b are the two draws, a first: exactly one odd is a holy cup, both odd a laughing cup,
// both even a yin cup.
CupCast judgeCast(int a, int b);

// The cup choices 0..3: "不用掷杯", then one to three holy cups needed in a row.
const QStringList& cupChoiceCaptions();

// The casts made for one reading, across every attempt at confirming a lot.
struct CupTally {
  int casts = 0;
  int holyCups = 0;
};
