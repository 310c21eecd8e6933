#pragma once
// The lot-drawing dialog: shakes the lot tube, draws a lot at every tick, announces the lot drawn
// when the shaking stops, and hands back the lot chosen in the list ("解签"), after the cup gate
// (CupCastDialog) when the user asked for cups.

#include "core/divination/Cups.h"
#include "ui/platform/Dialog.h"

#include <memory>

class ImageControl;
class JpegPicture;
class QComboBox;
class QPushButton;
class QTimer;

class LotDrawDialog final : public Dialog {
  Q_OBJECT

 public:
  // Draws from the system of the given index; cupChoice is the cup choice the list starts on
  // (0 no cups, 1 to 3 the holy cups needed in a row).
  LotDrawDialog(int systemIndex, int cupChoice, QWidget* parent = nullptr);
  ~LotDrawDialog() override;

  // The cup choice when the dialog closed, whatever its result.
  int cupChoice() const { return m_cupChoice; }
  // The lot chosen: its index in the system's lot list (after OK).
  int lotIndex() const { return m_lotIndex; }
  // Every cast of the moon blocks made while the dialog was open, and the holy cups among them.
  const CupTally& cupTally() const { return m_cupTally; }

 private:
  enum class DrawState { Idle, Shaking, Drawn };

  void onShown();
  void onTick();
  void onDrawClicked();
  void onResetClicked();
  void onInterpretClicked();
  void onCupChoiceChosen();
  void onClosing();
  void showNextTubePicture();
  void drawLot();
  void fitListWidths();

  ImageControl* m_tubePicture;
  QPushButton* m_resetButton;
  QComboBox* m_lotList;
  QPushButton* m_drawButton;
  QPushButton* m_interpretButton;
  QComboBox* m_cupList;
  QTimer* m_shakeTimer;

  std::unique_ptr<JpegPicture> m_tubeJpeg;
  int m_systemIndex;
  int m_cupChoice;
  int m_lotIndex = 0;
  int m_drawnNumber = 0;  // the lot number the shaking last drew
  DrawState m_state = DrawState::Idle;
  CupTally m_cupTally;
  // Whether the current shaking has drawn a lot yet; a stop before the first tick draws one.
  bool m_drawnThisShaking = false;
};
