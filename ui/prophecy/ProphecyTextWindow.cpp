#include "ui/prophecy/ProphecyTextWindow.h"

#include "core/platform/Fonts.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TFrmText::TFrmText(QWidget* owner) : Form(owner) {
  useSizeableFrame(496, 454);
  setWindowTitle(QStringLiteral("民间预言"));
  memo1 = new QPlainTextEdit(QStringLiteral("Memo1"), this);
  memo1->setFont(songFont(14));
  memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // No frame and a thin margin: at the designed width the widest verse lines, 34 characters of
  // 14 pixels, then fit beside the scroll bar instead of wrapping one character short.
  memo1->setFrameShape(QFrame::NoFrame);
  memo1->document()->setDocumentMargin(1);
  // The memo fills the window and follows it when it is resized or maximised.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memo1);
}
