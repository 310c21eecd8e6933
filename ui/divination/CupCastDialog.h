#pragma once
// TFrmZhiBei, the cup-casting dialog: each "掷杯" casts the two moon blocks. Holy cups count up
// until BeiNeed is reached (OK); a laughing or a yin cup rejects the lot (cancel).

#include "ui/platform/Dialog.h"

#include <cstdint>

class QLabel;
class QPushButton;

class TFrmZhiBei final : public Form {
  Q_OBJECT

 public:
  explicit TFrmZhiBei(QWidget* owner = nullptr);

  QLabel* label1;
  QLabel* panOut;
  QPushButton* btoZhi;

  std::int32_t beiCount;
  std::int32_t beiNeed = 0;

  void formShow();
  void btoZhiClick();
};

// The cup gate of "解签": runs the cup dialog for beiNeed holy cups; true when the lot is accepted.
bool passCupGate(int beiNeed);
