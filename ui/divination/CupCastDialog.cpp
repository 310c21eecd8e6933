#include "ui/divination/CupCastDialog.h"

#include "core/divination/Cups.h"
#include "core/platform/Fonts.h"
#include "ui/platform/Modal.h"
#include "core/platform/Random.h"
#include "core/platform/Script.h"

#include <QLabel>
#include <QPushButton>

TFrmZhiBei::TFrmZhiBei(QWidget* owner) : Form(owner) {
  useDialogFrame(220, 134);
  setWindowTitle(QStringLiteral("掷杯决定"));
  label1 = new QLabel(QStringLiteral("连掷3次圣杯抽得的签才算灵签！"), this);
  label1->move(8, 8);
  label1->adjustSize();
  panOut = new QLabel(this);
  panOut->setObjectName(QStringLiteral("PanOut"));
  panOut->setGeometry(8, 32, 201, 41);
  panOut->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panOut->setLineWidth(2);
  panOut->setAlignment(Qt::AlignCenter);
  panOut->setFont(songFont(14));
  QPalette red = panOut->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  panOut->setPalette(red);
  btoZhi = new QPushButton(QStringLiteral("掷杯"), this);
  btoZhi->setGeometry(80, 88, 75, 33);
  setTabOrder(btoZhi, panOut);
  onClick(btoZhi, [this] { btoZhiClick(); }, mrOk);
  onShow = [this] { formShow(); };

  beiCount = 0;
  theRandomGenerator().seed(static_cast<std::uint32_t>(calendarSeconds()));
}

void TFrmZhiBei::formShow() {
  label1->setText(shown(QStringLiteral("连掷%1次圣杯抽得的签才算灵签！").arg(beiNeed)));
  label1->adjustSize();
}

void TFrmZhiBei::btoZhiClick() {
  const int a = theRandomGenerator().draw() % 2;
  const int b = theRandomGenerator().draw() % 2;
  switch (judgeCast(a, b)) {
    case CupCast::Holy:
      ++beiCount;
      panOut->setText(shown(QStringLiteral("第%1次掷得圣杯！").arg(beiCount)));
      if (beiCount < beiNeed) {
        setModalResult(mrNone);
      } else {
        messageBox(this, QStringLiteral("掷得%1次圣杯，此签可用！").arg(beiNeed),
                   QStringLiteral("抽得灵签"), BoxButtons::Ok, BoxIcon::Information);
      }
      break;
    case CupCast::Laughing:
      messageBox(this, QStringLiteral("笑杯：表示说明不清、神佛主意未定，再请示！"), QStringLiteral("此签不用"),
                 BoxButtons::Ok, BoxIcon::Information);
      setModalResult(mrCancel);
      break;
    case CupCast::Yin:
      messageBox(this,
                 QStringLiteral("阴杯：表示不可、不行、神佛不准，或神明生气了，或凶多吉少，再次请示。"),
                 QStringLiteral("此签不用"), BoxButtons::Ok, BoxIcon::Information);
      setModalResult(mrCancel);
      break;
  }
}

bool passCupGate(int beiNeed) {
  TFrmZhiBei cups;
  cups.beiNeed = beiNeed;
  return cups.showModal() == mrOk;
}
