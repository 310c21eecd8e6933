#include "ui/prophecy/TuiBeiViewer.h"

#include "core/content/ContentStore.h"
#include "ui/platform/Handlers.h"
#include "ui/platform/Controls.h"
#include "core/platform/Gbk.h"
#include "core/platform/JpegPicture.h"
#include "core/platform/Script.h"
#include "core/prophecy/Prophecies.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

QToolButton* speedButton(QWidget* parent, const QString& caption, const QString& hint, QRect at) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(at);
  return button;
}

}  // namespace

TFrmTuiBeiTu::TFrmTuiBeiTu(QWidget* owner) : Form(owner) {
  UseDialogFrame(514, 294);
  setWindowTitle(QStringLiteral("李淳风－推背图"));
  Image1 = new ImageControl(this);
  Image1->setGeometry(8, 8, 273, 281);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(288, 8, 217, 249);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setPlainText(QStringLiteral("\n"));
  SbtoPrev = speedButton(this, QStringLiteral("<<"), QStringLiteral("上一图"), QRect(296, 264, 33, 22));
  SbtoNext = speedButton(this, QStringLiteral(">>"), QStringLiteral("下一图"), QRect(328, 264, 33, 22));
  CboXiang = new QComboBox(this);
  CboXiang->setGeometry(400, 264, 105, 20);
  UseDropDownList(CboXiang, 20, 12);
  setTabOrder(Memo1, CboXiang);

  ConnectHandler(SbtoPrev, &QToolButton::clicked, this, [this] { SbtoPrevClick(); });
  ConnectHandler(SbtoNext, &QToolButton::clicked, this, [this] { SbtoNextClick(); });
  // activated comes only from the user; selecting from code raises no change event.
  ConnectHandler(CboXiang, &QComboBox::activated, this, [this] { CboXiangChange(); });
  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
}

TFrmTuiBeiTu::~TFrmTuiBeiTu() = default;

void TFrmTuiBeiTu::FormShow() {
  JpgXiang = std::make_unique<JpegPicture>();
  for (int i = 0; i < kXiangCount; ++i) CboXiang->addItem(TuiBeiLabel(i));
  CboXiang->setCurrentIndex(XiangIndex);
  ShowXiang();
}

void TFrmTuiBeiTu::ShowXiang() {
  XiangIndex = CboXiang->currentIndex();
  const QString text = FromGbk(Content().LoadNumberedString(TuiBeiTextNumber(XiangIndex)));
  Memo1->setPlainText(Shown(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
  Memo1->moveCursor(QTextCursor::Start);
  Content().LoadItemPicture(TuiBeiPictureName(XiangIndex), *JpgXiang);
  Image1->SetPicture(*JpgXiang);
}

void TFrmTuiBeiTu::CboXiangChange() { ShowXiang(); }

void TFrmTuiBeiTu::SbtoNextClick() {
  CboXiang->setCurrentIndex((CboXiang->currentIndex() + 1) % kXiangCount);
  ShowXiang();
}

void TFrmTuiBeiTu::SbtoPrevClick() {
  int i = CboXiang->currentIndex() - 1;
  if (i < 0) i = kXiangCount - 1;
  CboXiang->setCurrentIndex(i);
  ShowXiang();
}

void TFrmTuiBeiTu::FormClose() { JpgXiang.reset(); }
