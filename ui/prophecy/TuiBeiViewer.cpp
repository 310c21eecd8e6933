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
  useDialogFrame(514, 294);
  setWindowTitle(QStringLiteral("李淳风－推背图"));
  image1 = new ImageControl(this);
  image1->setGeometry(8, 8, 273, 281);
  memo1 = new QPlainTextEdit(this);
  memo1->setGeometry(288, 8, 217, 249);
  memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo1->setPlainText(QStringLiteral("\n"));
  sbtoPrev = speedButton(this, QStringLiteral("<<"), QStringLiteral("上一图"), QRect(296, 264, 33, 22));
  sbtoNext = speedButton(this, QStringLiteral(">>"), QStringLiteral("下一图"), QRect(328, 264, 33, 22));
  cboXiang = new QComboBox(this);
  cboXiang->setGeometry(400, 264, 105, 20);
  useDropDownList(cboXiang, 20, 12);
  setTabOrder(memo1, cboXiang);

  connectHandler(sbtoPrev, &QToolButton::clicked, this, [this] { sbtoPrevClick(); });
  connectHandler(sbtoNext, &QToolButton::clicked, this, [this] { sbtoNextClick(); });
  // activated comes only from the user; selecting from code raises no change event.
  connectHandler(cboXiang, &QComboBox::activated, this, [this] { cboXiangChange(); });
  onShow = [this] { formShow(); };
  onClose = [this] { formClose(); };
}

TFrmTuiBeiTu::~TFrmTuiBeiTu() = default;

void TFrmTuiBeiTu::formShow() {
  jpgXiang = std::make_unique<JpegPicture>();
  for (int i = 0; i < kXiangCount; ++i) cboXiang->addItem(tuiBeiLabel(i));
  cboXiang->setCurrentIndex(xiangIndex);
  showXiang();
}

void TFrmTuiBeiTu::showXiang() {
  xiangIndex = cboXiang->currentIndex();
  const QString text = fromGbk(content().loadNumberedString(tuiBeiTextNumber(xiangIndex)));
  memo1->setPlainText(shown(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
  memo1->moveCursor(QTextCursor::Start);
  content().loadItemPicture(tuiBeiPictureName(xiangIndex), *jpgXiang);
  image1->setPicture(*jpgXiang);
}

void TFrmTuiBeiTu::cboXiangChange() { showXiang(); }

void TFrmTuiBeiTu::sbtoNextClick() {
  cboXiang->setCurrentIndex((cboXiang->currentIndex() + 1) % kXiangCount);
  showXiang();
}

void TFrmTuiBeiTu::sbtoPrevClick() {
  int i = cboXiang->currentIndex() - 1;
  if (i < 0) i = kXiangCount - 1;
  cboXiang->setCurrentIndex(i);
  showXiang();
}

void TFrmTuiBeiTu::formClose() { jpgXiang.reset(); }
