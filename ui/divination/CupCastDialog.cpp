/*
 * Turns each button press into a cast of two random bits and lets the judged result decide whether
 * the dialog stays open. The cast button carries Ok as its modal result, so the click handler only
 * has to override it: None to go on casting, Cancel to reject. passCupGate wraps one run of the
 * dialog and adds its counts to the caller's tally, whichever way it ended.
 */
#include "ui/divination/CupCastDialog.h"

#include "core/divination/Cups.h"
#include "core/platform/Fonts.h"
#include "core/platform/Random.h"
#include "core/platform/Script.h"
#include "ui/divination/RitualSounds.h"
#include "ui/platform/Handlers.h"
#include "ui/platform/Modal.h"

#include <QLabel>
#include <QPushButton>

CupCastDialog::CupCastDialog(int cupsNeeded, QWidget* parent) : Dialog(parent), m_cupsNeeded(cupsNeeded) {
  setObjectName(QStringLiteral("cupCastDialog"));
  useDialogFrame(220, 134);
  setWindowTitle(QStringLiteral("掷杯决定"));
  m_instruction = new QLabel(QStringLiteral("连掷3次圣杯抽得的签才算灵签！"), this);
  m_instruction->setObjectName(QStringLiteral("instruction"));
  m_instruction->move(8, 8);
  m_instruction->adjustSize();
  m_outcome = new QLabel(this);
  m_outcome->setObjectName(QStringLiteral("PanOut"));  // skins name it
  m_outcome->setGeometry(8, 32, 201, 41);
  m_outcome->setFrameStyle(QFrame::Panel | QFrame::Raised);
  m_outcome->setLineWidth(2);
  m_outcome->setAlignment(Qt::AlignCenter);
  m_outcome->setFont(songFont(14));
  QPalette red = m_outcome->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  m_outcome->setPalette(red);
  m_castButton = new QPushButton(QStringLiteral("掷杯"), this);
  m_castButton->setObjectName(QStringLiteral("castButton"));
  m_castButton->setGeometry(80, 88, 75, 33);
  setTabOrder(m_castButton, m_outcome);
  onClick(
      m_castButton, [this] { onCastClicked(); }, ModalResult::Ok);
  connectHandler(this, &Dialog::shown, this, [this] { onShown(); });

  // Seeded once per dialog, so successive casts continue one sequence. The lot drawing uses this
  // generator too, and its sequence is restarted here.
  theRandomGenerator().seed(static_cast<std::uint32_t>(calendarSeconds()));
}

// Replaces the constructor's fixed 3 with the number really needed, then resizes the label to the
// new text.
void CupCastDialog::onShown() {
  m_instruction->setText(inCurrentScript(QStringLiteral("连掷%1次圣杯抽得的签才算灵签！").arg(m_cupsNeeded)));
  m_instruction->adjustSize();
}

void CupCastDialog::onCastClicked() {
  const int a = theRandomGenerator().draw() % 2;
  const int b = theRandomGenerator().draw() % 2;
  ritualSounds().playBlocks();
  // Counted before judging, so a rejecting cast is in the tally as well.
  ++m_casts;
  switch (judgeCast(a, b)) {
    case CupCast::Holy:
      ++m_holyCups;
      m_outcome->setText(inCurrentScript(QStringLiteral("第%1次掷得圣杯！").arg(m_holyCups)));
      // With three cups needed, the first and second holy cups clear the button's Ok and keep the
      // dialog open; the third leaves it standing, which accepts the lot.
      if (m_holyCups < m_cupsNeeded) {
        setModalResult(ModalResult::None);
      } else {
        messageBox(this, QStringLiteral("掷得%1次圣杯，此签可用！").arg(m_cupsNeeded),
                   QStringLiteral("抽得灵签"), BoxButtons::Ok, BoxIcon::Information);
      }
      break;
    // One such cast rejects at once, however many holy cups came before; those stay in the tally.
    case CupCast::Laughing:
      messageBox(this, QStringLiteral("笑杯：表示说明不清、神佛主意未定，再请示！"),
                 QStringLiteral("此签不用"), BoxButtons::Ok, BoxIcon::Information);
      setModalResult(ModalResult::Cancel);
      break;
    case CupCast::Yin:
      messageBox(this, QStringLiteral("阴杯：表示不可、不行、神佛不准，或神明生气了，或凶多吉少，再次请示。"),
                 QStringLiteral("此签不用"), BoxButtons::Ok, BoxIcon::Information);
      setModalResult(ModalResult::Cancel);
      break;
  }
}

bool passCupGate(int cupsNeeded, CupTally& tally) {
  CupCastDialog cups(cupsNeeded);
  // Closing the dialog without reaching the number needed gives another result than Ok and so
  // counts as a rejection.
  const bool accepted = cups.showModal() == ModalResult::Ok;
  tally.casts += cups.tally().casts;
  tally.holyCups += cups.tally().holyCups;
  return accepted;
}
