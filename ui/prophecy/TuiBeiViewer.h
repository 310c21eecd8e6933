#pragma once
// TFrmTuiBeiTu, the 推背图 viewer: one image and its text at a time, stepped through the 60 in a
// ring with "<<" and ">>", or picked from the list. It opens on XiangIndex and hands it back.

#include "ui/platform/Dialog.h"

#include <cstdint>
#include <memory>

class ImageControl;
class JpegPicture;
class QComboBox;
class QPlainTextEdit;
class QToolButton;

class TFrmTuiBeiTu final : public Form {
  Q_OBJECT

 public:
  explicit TFrmTuiBeiTu(QWidget* owner = nullptr);
  ~TFrmTuiBeiTu() override;

  ImageControl* image1;
  QPlainTextEdit* memo1;
  QComboBox* cboXiang;
  QToolButton* sbtoPrev;
  QToolButton* sbtoNext;
  std::unique_ptr<JpegPicture> jpgXiang;
  std::int32_t xiangIndex = 0;

  void formShow();
  void showXiang();
  void cboXiangChange();
  void sbtoNextClick();
  void sbtoPrevClick();
  void formClose();
};
