/*
 * Runs the drawing of a lot as three states: Idle, Shaking and Drawn. The draw button first starts
 * the timer and the rattle, and each tick draws a new number and turns the tube picture. Its
 * second press stops both, selects the last number in the list and enables interpreting.
 * Interpreting may have to pass the cup gate first; a rejection sends the dialog back to Idle
 * through the same reset that the reset button uses. Timer and rattle start and stop together, so
 * every way out of Shaking has to end both.
 */
#include "ui/divination/LotDrawDialog.h"

#include "core/content/ContentStore.h"
#include "core/content/ShownPictures.h"
#include "core/divination/Cups.h"
#include "core/divination/LotTube.h"
#include "core/divination/QianSystems.h"
#include "core/platform/JpegPicture.h"
#include "core/platform/Random.h"
#include "core/platform/Script.h"
#include "ui/divination/CupCastDialog.h"
#include "ui/divination/RitualSounds.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Handlers.h"
#include "ui/platform/Modal.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kListWidth = 73;  // as designed
}  // namespace

LotDrawDialog::LotDrawDialog(int systemIndex, int cupChoice, QWidget* parent)
    : Dialog(parent), m_systemIndex(systemIndex), m_cupChoice(cupChoice) {
  setObjectName(QStringLiteral("lotDrawDialog"));
  useDialogFrame(323, 344);
  m_tubePicture = new ImageControl(this);
  m_tubePicture->setObjectName(QStringLiteral("tubePicture"));
  m_tubePicture->setGeometry(16, 8, 289, 281);
  m_resetButton = new QPushButton(QStringLiteral("重来"), this);
  m_resetButton->setObjectName(QStringLiteral("resetButton"));
  m_resetButton->setGeometry(8, 308, 65, 25);
  m_lotList = new QComboBox(this);
  m_lotList->setObjectName(QStringLiteral("lotList"));
  m_lotList->setGeometry(80, 312, kListWidth, 20);
  useDropDownList(m_lotList, 30);
  m_drawButton = new QPushButton(QStringLiteral("抽签"), this);
  m_drawButton->setObjectName(QStringLiteral("drawButton"));
  m_drawButton->setGeometry(168, 308, 65, 25);
  m_interpretButton = new QPushButton(QStringLiteral("解签"), this);
  m_interpretButton->setObjectName(QStringLiteral("interpretButton"));
  m_interpretButton->setGeometry(240, 308, 65, 25);
  m_cupList = new QComboBox(this);
  m_cupList->setObjectName(QStringLiteral("cupList"));
  m_cupList->setGeometry(80, 290, kListWidth, 20);
  m_cupList->addItems(cupChoiceCaptions());
  setTabOrder(m_resetButton, m_lotList);
  setTabOrder(m_lotList, m_drawButton);
  setTabOrder(m_drawButton, m_interpretButton);
  setTabOrder(m_interpretButton, m_cupList);
  m_shakeTimer = new QTimer(this);
  m_shakeTimer->setObjectName(QStringLiteral("shakeTimer"));
  // The rattle sound has a stroke every 300 ms as well; another interval would put picture and
  // sound out of step.
  m_shakeTimer->setInterval(300);

  onClick(m_resetButton, [this] { onResetClicked(); });
  onClick(m_drawButton, [this] { onDrawClicked(); });
  // Ok closes the dialog unless onInterpretClicked sets the result back to None.
  onClick(
      m_interpretButton, [this] { onInterpretClicked(); }, ModalResult::Ok);
  connectHandler(m_cupList, &QComboBox::activated, this, [this] { onCupChoiceChosen(); });
  connectHandler(m_shakeTimer, &QTimer::timeout, this, [this] { onTick(); });
  connectHandler(this, &Dialog::shown, this, [this] { onShown(); });
  connectHandler(this, &Dialog::closing, this, [this] { onClosing(); });
}

LotDrawDialog::~LotDrawDialog() = default;

void LotDrawDialog::onShown() {
  theRandomGenerator().seed(static_cast<std::uint32_t>(calendarSeconds()));
  // Must exist before showNextTubePicture loads into it; onClosing releases it again.
  m_tubeJpeg = std::make_unique<JpegPicture>();
  const QianSystem& system = kQianSystems[m_systemIndex];
  setWindowTitle(system.caption());
  m_cupList->setCurrentIndex(m_cupChoice);
  // Set ahead of the reset, which then only restores the buttons and leaves timer and rattle
  // alone.
  m_state = DrawState::Idle;
  onResetClicked();
  for (int i = 0; i < system.lotCount(); ++i) m_lotList->addItem(lotLabel(system, i));
  m_lotList->setCurrentIndex(0);
  // Comes after the lists are filled, because their size hints depend on the entries.
  fitListWidths();
  showNextTubePicture();
}

// Some styles need more than the designed 73 pixels for "不用掷杯" or "第384签": the lists grow
// into the gap before "抽签" rather than clip their entries.
void LotDrawDialog::fitListWidths() {
  for (QComboBox* box : {m_lotList, m_cupList}) {
    // Leaves a gap of 2 pixels before the draw button: 168 - 2 - 80 = 86, so a hint of 100 is cut
    // to 86 and one of 60 is raised to 73.
    const int widest = m_drawButton->x() - 2 - box->x();
    box->resize(std::clamp(box->sizeHint().width(), kListWidth, widest), box->height());
  }
}

void LotDrawDialog::showNextTubePicture() {
  loadShownPicture(content(), theLotTube().nextPicture(), currentScript(), *m_tubeJpeg);
  m_tubePicture->setPicture(*m_tubeJpeg);
}

// Keeps the lot's number, not its place in the list; onDrawClicked converts it with
// lotIndexOfNumber.
void LotDrawDialog::drawLot() {
  m_drawnNumber = lotNumberFromDraw(kQianSystems[m_systemIndex], theRandomGenerator().draw());
  m_drawnThisShaking = true;
}

// Each tick overwrites the number before, so the last tick ahead of the stop decides the lot.
void LotDrawDialog::onTick() {
  drawLot();
  showNextTubePicture();
}

void LotDrawDialog::onDrawClicked() {
  if (m_state == DrawState::Idle) {
    m_shakeTimer->start();
    ritualSounds().startRattle();
    // Cleared at every start, so that a number left from an earlier shaking cannot pass for this
    // one's.
    m_drawnThisShaking = false;
    m_state = DrawState::Shaking;
    m_drawButton->setText(inCurrentScript(QStringLiteral("完毕")));
  } else if (m_state == DrawState::Shaking) {
    // Stopped before the message box opens: its event loop would let further ticks replace the
    // number being announced.
    m_shakeTimer->stop();
    ritualSounds().stopRattle();
    m_state = DrawState::Drawn;
    m_drawButton->setEnabled(false);
    m_interpretButton->setEnabled(true);
    // A stop before the first tick still names a lot of the system.
    if (!m_drawnThisShaking) drawLot();
    m_lotList->setCurrentIndex(lotIndexOfNumber(kQianSystems[m_systemIndex], m_drawnNumber));
    ritualSounds().playFall();
    messageBox(this, QStringLiteral("抽到第%1签!").arg(m_drawnNumber), QStringLiteral("抽签"), BoxButtons::Ok,
               BoxIcon::Information);
  }
}

// Leaves the list's selection and the last number as they are; only the state, the buttons and a
// running shake are reset.
void LotDrawDialog::onResetClicked() {
  if (m_state == DrawState::Shaking) {
    m_shakeTimer->stop();
    ritualSounds().stopRattle();
  }
  m_state = DrawState::Idle;
  m_drawButton->setText(inCurrentScript(QStringLiteral("抽签")));
  m_drawButton->setEnabled(true);
  m_interpretButton->setEnabled(false);
}

void LotDrawDialog::onInterpretClicked() {
  m_cupChoice = m_cupList->currentIndex();
  // The index is also the number of holy cups needed: 0 skips the gate, 2 asks for two.
  if (m_cupChoice > 0 && !passCupGate(m_cupChoice, m_cupTally)) {
    // Overrides the button's Ok so the dialog stays open, and the reset then demands a new shaking
    // before interpreting is possible again.
    setModalResult(ModalResult::None);
    onResetClicked();
    return;
  }
  // Taken from the list and not from the drawn number, so a selection changed after the draw is
  // the one that counts.
  m_lotIndex = m_lotList->currentIndex();
}

void LotDrawDialog::onCupChoiceChosen() { m_cupChoice = m_cupList->currentIndex(); }

void LotDrawDialog::onClosing() {
  m_tubeJpeg.reset();
  // A tick after closing would load into the picture just released, so the timer has to stop
  // within this handler.
  if (m_state == DrawState::Shaking) {
    m_shakeTimer->stop();
    ritualSounds().stopRattle();
  }
}
