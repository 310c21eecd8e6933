#include "ui/divination/LotDrawDialog.h"

#include "core/content/ContentStore.h"
#include "core/divination/LotTube.h"
#include "core/divination/QianSystems.h"
#include "ui/divination/CupCastDialog.h"
#include "ui/platform/Handlers.h"
#include "ui/platform/Controls.h"
#include "core/platform/JpegPicture.h"
#include "ui/platform/Modal.h"
#include "core/platform/Random.h"
#include "core/platform/Script.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kListWidth = 73;  // as designed
}  // namespace

TFrmSelQian::TFrmSelQian(QWidget* owner) : Form(owner) {
  UseDialogFrame(323, 344);
  Image1 = new ImageControl(this);
  Image1->setGeometry(16, 8, 289, 281);
  BtoReSet = new QPushButton(QStringLiteral("重来"), this);
  BtoReSet->setGeometry(8, 308, 65, 25);
  CboQian = new QComboBox(this);
  CboQian->setGeometry(80, 312, kListWidth, 20);
  UseDropDownList(CboQian, 30);
  BtoChou = new QPushButton(QStringLiteral("抽签"), this);
  BtoChou->setGeometry(168, 308, 65, 25);
  BtoJie = new QPushButton(QStringLiteral("解签"), this);
  BtoJie->setGeometry(240, 308, 65, 25);
  CboBei = new QComboBox(this);
  CboBei->setGeometry(80, 290, kListWidth, 20);
  CboBei->addItems({QStringLiteral("不用掷杯"), QStringLiteral("一次掷杯"), QStringLiteral("二次掷杯"),
                    QStringLiteral("三次掷杯")});
  setTabOrder(BtoReSet, CboQian);
  setTabOrder(CboQian, BtoChou);
  setTabOrder(BtoChou, BtoJie);
  setTabOrder(BtoJie, CboBei);
  Timer1 = new QTimer(this);
  Timer1->setInterval(300);

  OnClick(BtoReSet, [this] { BtoReSetClick(); });
  OnClick(BtoChou, [this] { BtoChouClick(); });
  OnClick(BtoJie, [this] { BtoJieClick(); }, mrOk);
  ConnectHandler(CboBei, &QComboBox::activated, this, [this] { CboBeiClick(); });
  ConnectHandler(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
}

TFrmSelQian::~TFrmSelQian() = default;

void TFrmSelQian::FormShow() {
  Random().Seed(static_cast<std::uint32_t>(CalendarSeconds()));
  JpgTong = std::make_unique<JpegPicture>();
  const QianSystem& system = QianSystems[QianKind];
  setWindowTitle(system.Caption());
  CboBei->setCurrentIndex(BeiSel);
  ChouState = 0;
  BtoReSetClick();
  QianCount = system.LotCount();
  for (int i = 0; i < QianCount; ++i) CboQian->addItem(LotLabel(system, i));
  CboQian->setCurrentIndex(0);
  fitListWidths();
  ShowQianPic();
}

// Some styles need more than the designed 73 pixels for "不用掷杯" or "第384签": the lists grow
// into the gap before "抽签" rather than clip their entries.
void TFrmSelQian::fitListWidths() {
  for (QComboBox* box : {CboQian, CboBei}) {
    const int widest = BtoChou->x() - 2 - box->x();
    box->resize(std::clamp(box->sizeHint().width(), kListWidth, widest), box->height());
  }
}

void TFrmSelQian::ShowQianPic() {
  Content().LoadItemPicture(TheLotTube().NextPicture(), *JpgTong);
  Image1->SetPicture(*JpgTong);
}

void TFrmSelQian::drawLot() {
  QianNo = LotNumberFromDraw(QianSystems[QianKind], Random().Draw());
  DrawnThisShaking = true;
}

void TFrmSelQian::Timer1Timer() {
  drawLot();
  ShowQianPic();
}

void TFrmSelQian::BtoChouClick() {
  if (ChouState == 0) {
    Timer1->start();
    DrawnThisShaking = false;
    ChouState = 1;
    BtoChou->setText(Shown(QStringLiteral("完毕")));
  } else if (ChouState == 1) {
    Timer1->stop();
    ChouState = 2;
    BtoChou->setEnabled(false);
    BtoJie->setEnabled(true);
    // A stop before the first tick still names a lot of the system.
    if (!DrawnThisShaking) drawLot();
    CboQian->setCurrentIndex(LotIndexOfNumber(QianSystems[QianKind], QianNo));
    MessageBox(this, QStringLiteral("抽到第%1签!").arg(QianNo), QStringLiteral("抽签"), BoxButtons::Ok,
               BoxIcon::Information);
  }
}

void TFrmSelQian::BtoReSetClick() {
  if (ChouState == 1) Timer1->stop();
  ChouState = 0;
  BtoChou->setText(Shown(QStringLiteral("抽签")));
  BtoChou->setEnabled(true);
  BtoJie->setEnabled(false);
}

void TFrmSelQian::BtoJieClick() {
  BeiSel = CboBei->currentIndex();
  if (BeiSel > 0 && !PassCupGate(BeiSel)) {
    SetModalResult(mrNone);
    BtoReSetClick();
    return;
  }
  QianNo = CboQian->currentIndex();
}

void TFrmSelQian::CboBeiClick() { BeiSel = CboBei->currentIndex(); }

void TFrmSelQian::FormClose() {
  JpgTong.reset();
  if (ChouState == 1) Timer1->stop();
}
