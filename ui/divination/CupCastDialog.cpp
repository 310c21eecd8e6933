#include "ui/divination/CupCastDialog.h"

#include "core/divination/Cups.h"
#include "core/platform/Fonts.h"
#include "ui/platform/Modal.h"
#include "core/platform/Random.h"
#include "core/platform/Script.h"

#include <QLabel>
#include <QPushButton>

TFrmZhiBei::TFrmZhiBei(QWidget* owner) : Form(owner) {
  UseDialogFrame(220, 134);
  setWindowTitle(QStringLiteral("掷杯决定"));
  Label1 = new QLabel(QStringLiteral("连掷3次圣杯抽得的签才算灵签！"), this);
  Label1->move(8, 8);
  Label1->adjustSize();
  PanOut = new QLabel(this);
  PanOut->setObjectName(QStringLiteral("PanOut"));
  PanOut->setGeometry(8, 32, 201, 41);
  PanOut->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanOut->setLineWidth(2);
  PanOut->setAlignment(Qt::AlignCenter);
  PanOut->setFont(SongFont(14));
  QPalette red = PanOut->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  PanOut->setPalette(red);
  BtoZhi = new QPushButton(QStringLiteral("掷杯"), this);
  BtoZhi->setGeometry(80, 88, 75, 33);
  setTabOrder(BtoZhi, PanOut);
  OnClick(BtoZhi, [this] { BtoZhiClick(); }, mrOk);
  OnShow = [this] { FormShow(); };

  BeiCount = 0;
  Random().Seed(static_cast<std::uint32_t>(CalendarSeconds()));
}

void TFrmZhiBei::FormShow() {
  Label1->setText(Shown(QStringLiteral("连掷%1次圣杯抽得的签才算灵签！").arg(BeiNeed)));
  Label1->adjustSize();
}

void TFrmZhiBei::BtoZhiClick() {
  const int a = Random().Draw() % 2;
  const int b = Random().Draw() % 2;
  switch (JudgeCast(a, b)) {
    case CupCast::Holy:
      ++BeiCount;
      PanOut->setText(Shown(QStringLiteral("第%1次掷得圣杯！").arg(BeiCount)));
      if (BeiCount < BeiNeed) {
        SetModalResult(mrNone);
      } else {
        MessageBox(this, QStringLiteral("掷得%1次圣杯，此签可用！").arg(BeiNeed),
                   QStringLiteral("抽得灵签"), BoxButtons::Ok, BoxIcon::Information);
      }
      break;
    case CupCast::Laughing:
      MessageBox(this, QStringLiteral("笑杯：表示说明不清、神佛主意未定，再请示！"), QStringLiteral("此签不用"),
                 BoxButtons::Ok, BoxIcon::Information);
      SetModalResult(mrCancel);
      break;
    case CupCast::Yin:
      MessageBox(this,
                 QStringLiteral("阴杯：表示不可、不行、神佛不准，或神明生气了，或凶多吉少，再次请示。"),
                 QStringLiteral("此签不用"), BoxButtons::Ok, BoxIcon::Information);
      SetModalResult(mrCancel);
      break;
  }
}

bool PassCupGate(int beiNeed) {
  TFrmZhiBei cups;
  cups.BeiNeed = beiNeed;
  return cups.ShowModal() == mrOk;
}
