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

  QLabel* Label1;
  QLabel* PanOut;
  QPushButton* BtoZhi;

  std::int32_t BeiCount;
  std::int32_t BeiNeed = 0;

  void FormShow();
  void BtoZhiClick();
};

// The cup gate of "解签": runs the cup dialog for beiNeed holy cups; true when the lot is accepted.
bool PassCupGate(int beiNeed);
