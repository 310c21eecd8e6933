/*
 * Turns a system and a printed lot number into the two indexes that systemIndex and lotIndex give
 * back after Ok. The system chosen sets the range of the number box, so the number handed on is
 * one that system has. Both results are stored when the look-up button is clicked, while the
 * dialog's place is written at closing, whatever the outcome.
 */
#include "ui/shell/LotLookupDialog.h"

#include "core/divination/QianSystems.h"
#include "core/platform/Script.h"
#include "core/shell/Settings.h"
#include "ui/platform/Handlers.h"
#include "ui/platform/ShownScript.h"
#include "ui/platform/WindowPlace.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// Sets the controls to their first state before connecting their handlers. Choosing the system
// from code does not emit activated, so onSystemChosen is called by hand; without it the range and
// its label would not fit the system. The number then starts at the lowest one.
LotLookupDialog::LotLookupDialog(int systemIndex, IniFile& settings, QWidget* parent)
    : Dialog(parent),
      m_settings(settings),
      m_place(new WindowPlace(*this, {&settings::kLookupLeft, &settings::kLookupTop})),
      m_systemIndex(systemIndex) {
  setObjectName(QStringLiteral("lotLookupDialog"));
  setWindowTitle(QStringLiteral("查签"));
  m_systemList = new QComboBox(this);
  m_systemList->setObjectName(QStringLiteral("systemList"));
  for (const QianSystem& system : kQianSystems) m_systemList->addItem(system.caption());
  m_lotNumber = new QSpinBox(this);
  m_lotNumber->setObjectName(QStringLiteral("lotNumber"));
  m_range = new QLabel(this);
  m_range->setObjectName(QStringLiteral("lotRange"));
  m_lookUpButton = new QPushButton(QStringLiteral("查签"), this);
  m_lookUpButton->setObjectName(QStringLiteral("lookUpButton"));
  m_cancelButton = new QPushButton(QStringLiteral("取消"), this);
  m_cancelButton->setObjectName(QStringLiteral("cancelButton"));

  auto* systemLabel = new QLabel(QStringLiteral("灵签"), this);
  auto* numberLabel = new QLabel(QStringLiteral("签号"), this);
  systemLabel->setBuddy(m_systemList);
  numberLabel->setBuddy(m_lotNumber);
  auto* layout = new QGridLayout(this);
  layout->addWidget(systemLabel, 0, 0);
  layout->addWidget(m_systemList, 0, 1, 1, 2);
  layout->addWidget(numberLabel, 1, 0);
  layout->addWidget(m_lotNumber, 1, 1);
  layout->addWidget(m_range, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_lookUpButton);
  buttons->addWidget(m_cancelButton);
  layout->addLayout(buttons, 2, 0, 1, 3);
  // Wide enough for the longest range and name in either script.
  m_range->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("（第1至384签）")));
  setTabOrder(m_systemList, m_lotNumber);
  setTabOrder(m_lotNumber, m_lookUpButton);
  setTabOrder(m_lookUpButton, m_cancelButton);

  m_systemList->setCurrentIndex(m_systemIndex);
  onSystemChosen();
  m_lotNumber->setValue(m_lotNumber->minimum());
  // Measured after the range text and its minimum width are set, so the frame fits the finished
  // contents. The stored place is applied once that size is known.
  const QSize size = layout->sizeHint();
  useDialogFrame(size.width(), size.height());
  keepPlace();
  m_place->restore(settings);

  connectHandler(m_systemList, &QComboBox::activated, this, [this] { onSystemChosen(); });
  // Ok is the one way to a new result. Cancel has an empty handler and leaves the system the
  // dialog was opened with and the lot index at 0.
  onClick(
      m_lookUpButton, [this] { onLookUpClicked(); }, ModalResult::Ok);
  onClick(
      m_cancelButton, [] {}, ModalResult::Cancel);
  connectHandler(this, &Dialog::closing, this, [this] { onClosing(); });
}

// The number typed stays when the other system has it too.
void LotLookupDialog::onSystemChosen() {
  const QianSystem& system = kQianSystems[m_systemList->currentIndex()];
  const int first = system.firstLotNo;
  // The last number is counted from the first: with 100 lots, a first number of 1 gives 1 to 100,
  // and a first number of 0 gives 0 to 99.
  const int last = system.firstLotNo + system.lotCount() - 1;
  // A number outside the new range is moved to its nearest end: 384 becomes 100 when the system
  // chosen ends at 100.
  m_lotNumber->setRange(first, last);
  m_range->setText(inCurrentScript(QStringLiteral("（第%1至%2签）").arg(first).arg(last)));
  // The text has been converted already, so the label is left out of the window's own conversion.
  keepScript(m_range);
}

void LotLookupDialog::onLookUpClicked() {
  m_systemIndex = m_systemList->currentIndex();
  // The box holds the number printed on the lot; callers need its index in the system's table,
  // which differs by the system's first number.
  m_lotIndex = lotIndexOfNumber(kQianSystems[m_systemIndex], m_lotNumber->value());
}

void LotLookupDialog::onClosing() {
  SettingsWrite write;
  m_place->store(write);
  write.commit(m_settings);
}

// Enter in the number looks the lot up.
void LotLookupDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The focus may be on the spin box or on the line edit inside it, so both are tested. Enter
  // elsewhere is left to the base class.
  if (enter && (focusWidget() == m_lotNumber || m_lotNumber->isAncestorOf(focusWidget()))) {
    // The text typed so far is turned into a value within the range before the click, whose
    // handler reads value().
    m_lotNumber->interpretText();
    m_lookUpButton->click();
    event->accept();
    // Returning here keeps the base class from acting on the same Enter after the dialog has been
    // answered.
    return;
  }
  Dialog::keyPressEvent(event);
}
