#pragma once
// The lot tube's two pictures, shown in turn. The turn lives as long as the program: each draw
// dialog goes on with the picture after the last one shown.

#include <QString>

class LotTube final {
 public:
  // The picture item to show now, "qian1" or "qian2"; the next call gives the other.
  QString nextPicture();

 private:
  int m_next = 0;
};

// The program's one lot tube.
LotTube& theLotTube();

// The tube theLotTube() gives in place of the program's while it is set (tests put a fresh one,
// starting on "qian1", there with a ScopedOverride).
LotTube*& lotTubeOverride();
