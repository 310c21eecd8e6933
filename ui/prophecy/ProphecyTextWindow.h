#pragma once
// The window "民间预言" that shows one prophecy text for reading.

#include "ui/platform/Dialog.h"

class QPlainTextEdit;

class ProphecyTextWindow final : public Dialog {
  Q_OBJECT

 public:
  // Shows text from its first line.
  explicit ProphecyTextWindow(const QString& text, QWidget* parent = nullptr);

 private:
  QPlainTextEdit* m_text;
};
