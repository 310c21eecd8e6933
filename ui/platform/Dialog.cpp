#include "ui/platform/Dialog.h"

#include "ui/platform/Handlers.h"
#include "ui/platform/ShownScript.h"
#include "core/platform/Fonts.h"
#include "ui/platform/Modal.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

Form::Form(QWidget* owner) : QDialog(owner) {
  setFont(formFont());
  setAttribute(Qt::WA_DeleteOnClose, false);
}

int Form::showModal() {
  m_modalResult = mrNone;
  m_closing = false;
  centreOnScreen();
  if (ModalScript* script = ModalScript::active()) {
    ModalEvent event;
    event.kind = ModalEvent::Kind::Form;
    event.caption = windowTitle();
    event.owner = parentWidget();
    event.formClass = QString::fromLatin1(metaObject()->className());
    const ModalScript::FormAction action = script->takeFormAction(event);
    show();
    if (action && isVisible()) action(*this);
    if (isVisible()) close();
    return m_modalResult;
  }
  exec();
  return m_modalResult;
}

void Form::useDialogFrame(int clientWidth, int clientHeight) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(clientWidth, clientHeight);
}

void Form::useSizeableFrame(int clientWidth, int clientHeight) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // No size grip: the frame resizes, and a grip would cover the scroll bar's corner.
  resize(clientWidth, clientHeight);
}

void Form::onClick(QAbstractButton* button, std::function<void()> handler, int modalResult) {
  connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler), modalResult] {
    if (modalResult != mrNone) m_modalResult = modalResult;
    runHandler(handler);
    // The result was set before the handler ran, so a failed handler still closes the form.
    if (m_modalResult != mrNone && isVisible() && !m_closing) runHandler([this] { finish(); });
  });
}

void Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous() && onShow) runHandler(onShow);
  if (!event->spontaneous()) showWindowInScript(this);
}

void Form::closeEvent(QCloseEvent* event) {
  if (!m_closing) {
    if (m_modalResult == mrNone) m_modalResult = mrCancel;
    runHandler([this] { finish(); });
  }
  event->accept();
}

// The forms have no default button: Enter presses the focused button and nothing else, so Enter
// in a list never resets or closes a dialog behind the user's back.
void Form::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
      button->click();
    }
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Esc and the system's close keystroke close the form like its close box.
void Form::reject() { close(); }

void Form::centreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect frame = frameGeometry();
  move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void Form::finish() {
  m_closing = true;
  // The form closes even when its close handler fails.
  const auto done = qScopeGuard([this] { QDialog::done(m_modalResult); });
  if (onClose) onClose();
}
