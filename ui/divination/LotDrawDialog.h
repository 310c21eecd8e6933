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
  ImageControl* image1;
  QPushButton* btoReSet;
  QComboBox* cboQian;
  QPushButton* btoChou;
  QPushButton* btoJie;
  QComboBox* cboBei;
  QTimer* timer1;

  // Fields; the caller sets QianKind and BeiSel and reads BeiSel and, on OK, QianNo.
  std::unique_ptr<JpegPicture> jpgTong;
  std::int32_t qianKind = 0;
  std::int32_t qianCount = 0;
  std::int32_t qianNo = 0;  // while drawing: the lot number drawn; after "解签": the lot index
  std::int32_t beiSel = 0;
  std::int16_t chouState = 0;
  // Whether the current shaking has drawn a lot yet; a stop before the first tick draws one.
  bool drawnThisShaking = false;

  void formShow();
  void timer1Timer();
  void btoChouClick();
  void btoReSetClick();
  void btoJieClick();
  void cboBeiClick();
  void formClose();
  void showQianPic();

 private:
  void drawLot();
  void fitListWidths();
};
