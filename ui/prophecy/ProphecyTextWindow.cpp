#include "ui/prophecy/ProphecyTextWindow.h"

#include "core/platform/Fonts.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TFrmText::TFrmText(QWidget* owner) : Form(owner) {
  UseSizeableFrame(496, 454);
  setWindowTitle(QStringLiteral("民间预言"));
  Memo1 = new QPlainTextEdit(QStringLiteral("Memo1"), this);
  Memo1->setFont(SongFont(14));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // No frame and a thin margin: at the designed width the widest verse lines, 34 characters of
  // 14 pixels, then fit beside the scroll bar instead of wrapping one character short.
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->document()->setDocumentMargin(1);
  // The memo fills the window and follows it when it is resized or maximised.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
}
