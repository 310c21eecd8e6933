#pragma once
// The dialogs' base: modal showing with modal results, and the show and close events.
//
// Modal results: 0 none (the dialog stays open), 1 OK, 2 cancel. A button that carries a result
// sets it before its handler runs; the dialog closes when the handler returns unless the handler
// has set the result back to none. The close box gives cancel. OnClose runs on every close.

#include <QDialog>

#include <functional>

class QAbstractButton;

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

class Form : public QDialog {
  Q_OBJECT

 public:
  explicit Form(QWidget* owner = nullptr);

  int modalResult() const { return m_modalResult; }
  void setModalResult(int result) { m_modalResult = result; }

  // Shows the form modally (or as a test's ModalScript drives it) and returns its modal result.
  int showModal();

  // A fixed dialog frame of the given client size with a close box only.
  void useDialogFrame(int clientWidth, int clientHeight);
  // A sizeable frame with a maximise box and no minimise box.
  void useSizeableFrame(int clientWidth, int clientHeight);

  // Runs handler on every click of button; a nonzero modalResult is set before the handler runs.
  void onClick(QAbstractButton* button, std::function<void()> handler, int modalResult = mrNone);

  std::function<void()> onShow;
  std::function<void()> onClose;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void centreOnScreen();
  void finish();

  int m_modalResult = mrNone;
  bool m_closing = false;
};
