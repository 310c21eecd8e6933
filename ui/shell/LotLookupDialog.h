#pragma once
// 查签: for a lot drawn elsewhere, at a temple with a bamboo stick, say. Choose the system, type
// the lot's number, and "查签" hands back the lot; the main window shows its reading as after a
// draw. The dialog keeps its place between runs.

#include "ui/platform/Dialog.h"

class IniFile;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class WindowPlace;

class LotLookupDialog final : public Dialog {
  Q_OBJECT

 public:
  // Opens on the system of the given index; settings keep its place.
  LotLookupDialog(int systemIndex, IniFile& settings, QWidget* parent = nullptr);

  // The lot asked for (after OK).
  int systemIndex() const { return m_systemIndex; }
  int lotIndex() const { return m_lotIndex; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void onSystemChosen();
  void onLookUpClicked();
  void onClosing();

  QComboBox* m_systemList;
  QSpinBox* m_lotNumber;
  QLabel* m_range;
  QPushButton* m_lookUpButton;
  QPushButton* m_cancelButton;
  IniFile& m_settings;
  WindowPlace* m_place;
  int m_systemIndex;
  int m_lotIndex = 0;
};
