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
  useDialogFrame(323, 344);
  image1 = new ImageControl(this);
  image1->setGeometry(16, 8, 289, 281);
  btoReSet = new QPushButton(QStringLiteral("重来"), this);
  btoReSet->setGeometry(8, 308, 65, 25);
  cboQian = new QComboBox(this);
  cboQian->setGeometry(80, 312, kListWidth, 20);
  useDropDownList(cboQian, 30);
  btoChou = new QPushButton(QStringLiteral("抽签"), this);
  btoChou->setGeometry(168, 308, 65, 25);
  btoJie = new QPushButton(QStringLiteral("解签"), this);
  btoJie->setGeometry(240, 308, 65, 25);
  cboBei = new QComboBox(this);
  cboBei->setGeometry(80, 290, kListWidth, 20);
  cboBei->addItems({QStringLiteral("不用掷杯"), QStringLiteral("一次掷杯"), QStringLiteral("二次掷杯"),
                    QStringLiteral("三次掷杯")});
  setTabOrder(btoReSet, cboQian);
  setTabOrder(cboQian, btoChou);
  setTabOrder(btoChou, btoJie);
  setTabOrder(btoJie, cboBei);
  timer1 = new QTimer(this);
  timer1->setInterval(300);

  onClick(btoReSet, [this] { btoReSetClick(); });
  onClick(btoChou, [this] { btoChouClick(); });
  onClick(btoJie, [this] { btoJieClick(); }, mrOk);
  connectHandler(cboBei, &QComboBox::activated, this, [this] { cboBeiClick(); });
  connectHandler(timer1, &QTimer::timeout, this, [this] { timer1Timer(); });
  onShow = [this] { formShow(); };
  onClose = [this] { formClose(); };
}

TFrmSelQian::~TFrmSelQian() = default;

void TFrmSelQian::formShow() {
  theRandomGenerator().seed(static_cast<std::uint32_t>(calendarSeconds()));
  jpgTong = std::make_unique<JpegPicture>();
  const QianSystem& system = qianSystems[qianKind];
  setWindowTitle(system.caption());
  cboBei->setCurrentIndex(beiSel);
  chouState = 0;
  btoReSetClick();
  qianCount = system.lotCount();
  for (int i = 0; i < qianCount; ++i) cboQian->addItem(lotLabel(system, i));
  cboQian->setCurrentIndex(0);
  fitListWidths();
  showQianPic();
}

// Some styles need more than the designed 73 pixels for "不用掷杯" or "第384签": the lists grow
// into the gap before "抽签" rather than clip their entries.
void TFrmSelQian::fitListWidths() {
  for (QComboBox* box : {cboQian, cboBei}) {
    const int widest = btoChou->x() - 2 - box->x();
    box->resize(std::clamp(box->sizeHint().width(), kListWidth, widest), box->height());
  }
}

void TFrmSelQian::showQianPic() {
  content().loadItemPicture(theLotTube().nextPicture(), *jpgTong);
  image1->setPicture(*jpgTong);
}

void TFrmSelQian::drawLot() {
  qianNo = lotNumberFromDraw(qianSystems[qianKind], theRandomGenerator().draw());
  drawnThisShaking = true;
}

void TFrmSelQian::timer1Timer() {
  drawLot();
  showQianPic();
}

void TFrmSelQian::btoChouClick() {
  if (chouState == 0) {
    timer1->start();
    drawnThisShaking = false;
    chouState = 1;
    btoChou->setText(shown(QStringLiteral("完毕")));
  } else if (chouState == 1) {
    timer1->stop();
    chouState = 2;
    btoChou->setEnabled(false);
    btoJie->setEnabled(true);
    // A stop before the first tick still names a lot of the system.
    if (!drawnThisShaking) drawLot();
    cboQian->setCurrentIndex(lotIndexOfNumber(qianSystems[qianKind], qianNo));
    messageBox(this, QStringLiteral("抽到第%1签!").arg(qianNo), QStringLiteral("抽签"), BoxButtons::Ok,
               BoxIcon::Information);
  }
}

void TFrmSelQian::btoReSetClick() {
  if (chouState == 1) timer1->stop();
  chouState = 0;
  btoChou->setText(shown(QStringLiteral("抽签")));
  btoChou->setEnabled(true);
  btoJie->setEnabled(false);
}

void TFrmSelQian::btoJieClick() {
  beiSel = cboBei->currentIndex();
  if (beiSel > 0 && !passCupGate(beiSel)) {
    setModalResult(mrNone);
    btoReSetClick();
    return;
  }
  qianNo = cboQian->currentIndex();
}

void TFrmSelQian::cboBeiClick() { beiSel = cboBei->currentIndex(); }

void TFrmSelQian::formClose() {
  jpgTong.reset();
  if (chouState == 1) timer1->stop();
}
