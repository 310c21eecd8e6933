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

  ImageControl* Image1;
  QPlainTextEdit* Memo1;
  QComboBox* CboXiang;
  QToolButton* SbtoPrev;
  QToolButton* SbtoNext;
  std::unique_ptr<JpegPicture> JpgXiang;
  std::int32_t XiangIndex = 0;

  void FormShow();
  void ShowXiang();
  void CboXiangChange();
  void SbtoNextClick();
  void SbtoPrevClick();
  void FormClose();
};
