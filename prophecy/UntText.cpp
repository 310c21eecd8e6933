#include "prophecy/UntText.h"

#include "platform/Fonts.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TFrmText::TFrmText(QWidget* owner) : Form(owner) {
  UseSizeableFrame(496, 454);
  setWindowTitle(QStringLiteral("民间预言"));
  Memo1 = new QPlainTextEdit(QStringLiteral("Memo1"), this);
  Memo1->setFont(SongFont(14));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The memo fills the window and follows it when it is resized or maximised.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
}
