#pragma once
// TFrmSelQian, the lot-drawing dialog: shakes the lot tube, draws a lot at every tick, announces
// the lot drawn when the shaking stops, and hands back the lot chosen in the list ("解签"),
// after the cup gate (TFrmZhiBei) when the user asked for cups.
//
// States: 0 idle ("抽签" enabled, "解签" disabled), 1 shaking (timer on, caption "完毕"),
// 2 drawn ("完毕" disabled, "解签" enabled).

#include "ui/platform/Dialog.h"

#include <cstdint>
#include <memory>

class ImageControl;
class JpegPicture;
class QComboBox;
class QPushButton;
class QTimer;

class TFrmSelQian final : public Form {
  Q_OBJECT

 public:
  explicit TFrmSelQian(QWidget* owner = nullptr);
  ~TFrmSelQian() override;

  // Controls.
  ImageControl* Image1;
  QPushButton* BtoReSet;
  QComboBox* CboQian;
  QPushButton* BtoChou;
  QPushButton* BtoJie;
  QComboBox* CboBei;
  QTimer* Timer1;

  // Fields; the caller sets QianKind and BeiSel and reads BeiSel and, on OK, QianNo.
  std::unique_ptr<JpegPicture> JpgTong;
  std::int32_t QianKind = 0;
  std::int32_t QianCount = 0;
  std::int32_t QianNo = 0;  // while drawing: the lot number drawn; after "解签": the lot index
  std::int32_t BeiSel = 0;
  std::int16_t ChouState = 0;
  // Whether the current shaking has drawn a lot yet; a stop before the first tick draws one.
  bool DrawnThisShaking = false;

  void FormShow();
  void Timer1Timer();
  void BtoChouClick();
  void BtoReSetClick();
  void BtoJieClick();
  void CboBeiClick();
  void FormClose();
  void ShowQianPic();

 private:
  void drawLot();
  void fitListWidths();
};
