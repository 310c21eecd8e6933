#include "ui/platform/Dialog.h"

#include "core/platform/Fonts.h"
#include "ui/platform/Handlers.h"
#include "ui/platform/Modal.h"
#include "ui/platform/ShownScript.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

Dialog::Dialog(QWidget* parent) : QDialog(parent) {
  setFont(windowFont());
  setAttribute(Qt::WA_DeleteOnClose, false);
}

ModalResult Dialog::showModal() {
  m_modalResult = ModalResult::None;
  m_closing = false;
  if (m_centred) centreOnScreen();
  if (ModalScript* script = ModalScript::active()) {
    ModalEvent event;
    event.kind = ModalEvent::Kind::Dialog;
    event.caption = windowTitle();
    event.owner = parentWidget();
    event.dialogClass = QString::fromLatin1(metaObject()->className());
    const ModalScript::DialogAction action = script->takeDialogAction(event);
    show();
    if (action && isVisible()) action(*this);
    if (isVisible()) close();
    return m_modalResult;
  }
  exec();
  return m_modalResult;
}

void Dialog::useDialogFrame(int clientWidth, int clientHeight) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(clientWidth, clientHeight);
}

void Dialog::useSizeableFrame(int clientWidth, int clientHeight) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  // No size grip: the frame resizes, and a grip would cover the scroll bar's corner.
  resize(clientWidth, clientHeight);
}

void Dialog::onClick(QAbstractButton* button, std::function<void()> handler, ModalResult result) {
  connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler), result] {
    if (result != ModalResult::None) m_modalResult = result;
    runHandler(handler);
    // The result was set before the handler ran, so a failed handler still closes the dialog.
    if (m_modalResult != ModalResult::None && isVisible() && !m_closing) runHandler([this] { finish(); });
  });
}

void Dialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) emit shown();
  if (!event->spontaneous()) showWindowInScript(this);
}

void Dialog::closeEvent(QCloseEvent* event) {
  if (!m_closing) {
    if (m_modalResult == ModalResult::None) m_modalResult = ModalResult::Cancel;
    runHandler([this] { finish(); });
  }
  event->accept();
}

// The dialogs have no default button: Enter presses the focused button and nothing else, so Enter
// in a list never resets or closes a dialog behind the user's back.
void Dialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
      button->click();
    }
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Esc and the system's close keystroke close the dialog like its close box.
void Dialog::reject() { close(); }

void Dialog::centreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect frame = frameGeometry();
  move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void Dialog::finish() {
  m_closing = true;
  // The dialog closes even when a close handler fails.
  const auto done = qScopeGuard([this] { QDialog::done(static_cast<int>(m_modalResult)); });
  emit closing();
}
