#pragma once
// TFrmText, the window "民间预言" that shows one prophecy text for reading.

#include "ui/platform/Dialog.h"

class QPlainTextEdit;

class TFrmText final : public Form {
  Q_OBJECT

 public:
  explicit TFrmText(QWidget* owner = nullptr);

  QPlainTextEdit* memo1;
};
