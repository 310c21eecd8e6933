/*
 * Shows one picture with its text and steps through the set. The combo box's current index is what
 * the steps work on: the buttons move it, a choice by the user sets it, and showImage then reads
 * it back and loads text and picture for it. The picture object lives from the shown signal to the
 * closing one, so showImage must run only between them. m_imageIndex outlives that, so the caller
 * can still ask for the last image after the window has closed.
 */
#include "ui/prophecy/TuiBeiViewer.h"

#include "core/content/ContentStore.h"
#include "core/platform/Gbk.h"
#include "core/platform/JpegPicture.h"
#include "core/platform/Script.h"
#include "core/prophecy/Prophecies.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Handlers.h"
#include "ui/platform/SelectLine.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// The button never takes the keyboard focus, so a click leaves it in the text or the list.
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

TuiBeiViewer::TuiBeiViewer(int imageIndex, int line, QWidget* parent)
    : Dialog(parent), m_imageIndex(imageIndex), m_lineToShow(line) {
  setObjectName(QStringLiteral("tuiBeiViewer"));
  useDialogFrame(514, 294);
  setWindowTitle(QStringLiteral("李淳风－推背图"));
  m_picture = new ImageControl(this);
  m_picture->setObjectName(QStringLiteral("picture"));
  m_picture->setGeometry(8, 8, 273, 281);
  m_text = new QPlainTextEdit(this);
  m_text->setObjectName(QStringLiteral("text"));
  m_text->setGeometry(288, 8, 217, 249);
  m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m_text->setPlainText(QStringLiteral("\n"));
  m_previousButton =
      speedButton(this, QStringLiteral("<<"), QStringLiteral("上一图"), QRect(296, 264, 33, 22));
  m_previousButton->setObjectName(QStringLiteral("previousButton"));
  m_nextButton = speedButton(this, QStringLiteral(">>"), QStringLiteral("下一图"), QRect(328, 264, 33, 22));
  m_nextButton->setObjectName(QStringLiteral("nextButton"));
  m_imageList = new QComboBox(this);
  m_imageList->setObjectName(QStringLiteral("imageList"));
  m_imageList->setGeometry(400, 264, 105, 20);
  useDropDownList(m_imageList, 20, 12);
  // Only these two are put in order, since the buttons accept no focus.
  setTabOrder(m_text, m_imageList);

  connectHandler(m_previousButton, &QToolButton::clicked, this, [this] { showPrevious(); });
  connectHandler(m_nextButton, &QToolButton::clicked, this, [this] { showNext(); });
  // activated comes only from the user; selecting from code raises no change event.
  connectHandler(m_imageList, &QComboBox::activated, this, [this] { showImage(); });
  connectHandler(this, &Dialog::shown, this, [this] { onShown(); });
  connectHandler(this, &Dialog::closing, this, [this] { onClosing(); });
}

// Defined here, where JpegPicture is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TuiBeiViewer::~TuiBeiViewer() = default;

// Setting the index from code does not raise activated, so showImage is called by hand. The line
// is selected last because showImage replaces the text and puts the cursor at its start.
void TuiBeiViewer::onShown() {
  m_jpeg = std::make_unique<JpegPicture>();
  for (int i = 0; i < kTuiBeiImageCount; ++i) m_imageList->addItem(tuiBeiLabel(i));
  m_imageList->setCurrentIndex(m_imageIndex);
  showImage();
  if (m_lineToShow >= 0) selectLine(*m_text, m_lineToShow);
}

// The image the list shows, with its text from the top.
void TuiBeiViewer::showImage() {
  m_imageIndex = m_imageList->currentIndex();
  const QString text = fromGbk(content().loadNumberedString(tuiBeiTextNumber(m_imageIndex)));
  m_text->setPlainText(
      textInCurrentScript(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
  m_text->moveCursor(QTextCursor::Start);
  content().loadItemPicture(tuiBeiPictureName(m_imageIndex), *m_jpeg);
  m_picture->setPicture(*m_jpeg);
}

void TuiBeiViewer::showNext() {
  // With 60 images, index 59 gives 60 % 60 = 0, the first image again.
  m_imageList->setCurrentIndex((m_imageList->currentIndex() + 1) % kTuiBeiImageCount);
  showImage();
}

void TuiBeiViewer::showPrevious() {
  int i = m_imageList->currentIndex() - 1;
  // From index 0 the step gives -1, which becomes 59 with 60 images. The remainder used in
  // showNext would not do here, as -1 % 60 stays -1 in C++.
  if (i < 0) i = kTuiBeiImageCount - 1;
  m_imageList->setCurrentIndex(i);
  showImage();
}

void TuiBeiViewer::onClosing() { m_jpeg.reset(); }
