#pragma once
// The window "民间预言" that shows one prophecy text for reading.

#include "ui/platform/Dialog.h"

class QPlainTextEdit;

class ProphecyTextWindow final : public Dialog {
  Q_OBJECT

 public:
  // Shows text from its first line, or with line selected when one is given.
  explicit ProphecyTextWindow(const QString& text, int line = -1, QWidget* parent = nullptr);

 private:
  QPlainTextEdit* m_text;
};
