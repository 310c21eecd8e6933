#include "ui/prophecy/ProphecyTextWindow.h"

#include "core/platform/Fonts.h"
#include "ui/platform/SelectLine.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

ProphecyTextWindow::ProphecyTextWindow(const QString& text, int line, QWidget* parent) : Dialog(parent) {
  setObjectName(QStringLiteral("prophecyTextWindow"));
  useSizeableFrame(496, 454);
  setWindowTitle(QStringLiteral("民间预言"));
  m_text = new QPlainTextEdit(this);
  m_text->setObjectName(QStringLiteral("text"));
  m_text->setFont(songFont(14));
  m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // No frame and a thin margin: at the designed width the widest verse lines, 34 characters of
  // 14 pixels, then fit beside the scroll bar instead of wrapping one character short.
  m_text->setFrameShape(QFrame::NoFrame);
  m_text->document()->setDocumentMargin(1);
  // The text fills the window and follows it when it is resized or maximised.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_text);
  m_text->setPlainText(text);
  m_text->moveCursor(QTextCursor::Start);
  // Scrolled to once the window has its size.
  if (line >= 0) connect(this, &Dialog::shown, this, [this, line] { selectLine(*m_text, line); });
}
