#pragma once
// The cup-casting dialog: each "掷杯" casts the two moon blocks. Holy cups count up until the
// number needed is reached (OK); a laughing or a yin cup rejects the lot (cancel).

#include "core/divination/Cups.h"
#include "ui/platform/Dialog.h"

class QLabel;
class QPushButton;

class CupCastDialog final : public Dialog {
  Q_OBJECT

 public:
  explicit CupCastDialog(int cupsNeeded, QWidget* parent = nullptr);

  // The casts made in the dialog and the holy cups among them.
  CupTally tally() const { return {m_casts, m_holyCups}; }

 private:
  void onShown();
  void onCastClicked();

  QLabel* m_instruction;
  QLabel* m_outcome;
  QPushButton* m_castButton;

  int m_casts = 0;
  int m_holyCups = 0;
  int m_cupsNeeded;
};

// The cup gate of "解签": runs the cup dialog for cupsNeeded holy cups; true when the lot is
// accepted. Its casts are added to tally.
bool passCupGate(int cupsNeeded, CupTally& tally);
