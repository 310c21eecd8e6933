#pragma once
// The dialogs' base: modal showing with modal results, and the show and close events.
//
// A button that carries a result sets it before its handler runs; the dialog closes when the
// handler returns unless the handler has set the result back to none. The close box gives cancel.
// closing() is emitted on every close, whatever the result.

#include <QDialog>

#include <functional>

class QAbstractButton;

// None: the dialog stays open.
enum class ModalResult { None = 0, Ok = 1, Cancel = 2 };

class Dialog : public QDialog {
  Q_OBJECT

 public:
  explicit Dialog(QWidget* parent = nullptr);

  ModalResult modalResult() const { return m_modalResult; }
  void setModalResult(ModalResult result) { m_modalResult = result; }

  // Shows the dialog modally (or as a test's ModalScript drives it) and returns its modal result.
  ModalResult showModal();

  // A fixed dialog frame of the given client size with a close box only.
  void useDialogFrame(int clientWidth, int clientHeight);
  // A sizeable frame with a maximise box and no minimise box.
  void useSizeableFrame(int clientWidth, int clientHeight);

  // showModal() leaves the dialog where it was put instead of centring it on the screen.
  void keepPlace() { m_centred = false; }

  // Runs handler on every click of button; a result other than None is set before it runs.
  void onClick(QAbstractButton* button, std::function<void()> handler,
               ModalResult result = ModalResult::None);

 signals:
  // The dialog has been shown (not restored from a minimised state).
  void shown();
  // The dialog closes; connected handlers run before it has gone.
  void closing();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void centreOnScreen();
  void finish();

  ModalResult m_modalResult = ModalResult::None;
  bool m_closing = false;
  bool m_centred = true;
};
