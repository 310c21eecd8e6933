#pragma once
// Everything modal that a handler opens goes through here: message boxes, the plain message,
// the program's own dialogs and the shell's "open". A test installs a ModalScript to answer them
// and to read afterwards what was shown; without one the real dialogs appear.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <variant>

enum class BoxButtons { Ok, OkCancel, YesNo };
enum class BoxIcon { None, Information, Question, Warning, Error };

// The button a message box was closed with.
enum class BoxAnswer { Ok, Cancel, Yes, No };

// The application title: the caption of the plain message and of the error box.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// A window system message box owned by owner; returns the button pressed.
BoxAnswer messageBox(QWidget* owner, const QString& text, const QString& caption, BoxButtons buttons,
                     BoxIcon icon);
// The framework's plain message: OK only, no icon, the application title, centred on the screen.
void showMessage(const QString& text);
// Hands a document to the viewer the desktop has for its type, or a help document to a CHM viewer
// found on the PATH; false when there is none or it could not be started.
bool openDocument(const QString& path);

struct ModalEvent {
  enum class Kind { Box, Message, Dialog, Document, CommonDialog };
  Kind kind = Kind::Box;
  QString text;     // box text, or the document's path
  QString caption;  // box caption, or the form's caption when it was opened
  BoxButtons buttons = BoxButtons::Ok;
  BoxIcon icon = BoxIcon::None;
  QPointer<QWidget> owner;
  QString ownerClass;   // class name of the owner when it was shown
  QString dialogClass;  // class name of a form
};

class ModalScript final {
 public:
  using DialogAction = std::function<void(QWidget& form)>;
  // Plays the user in a common dialog: sets its values and returns true for OK, false for cancel.
  using CommonDialogAnswer = std::function<bool(QObject& dialog)>;

  ModalScript();
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // Queues the answer for the next message box that offers a choice (OK-only boxes take none).
  void answer(BoxAnswer answer);
  // Queues what the user does in the next form; a form still open afterwards is closed by its
  // close box.
  void drive(DialogAction action);
  // Queues what the user does in the next common dialog.
  void choose(CommonDialogAnswer answer);
  // Which documents the desktop has a viewer for (all, unless told otherwise).
  void viewers(std::function<bool(const QString& path)> opens) { m_viewers = std::move(opens); }
  bool opens(const QString& path) const { return !m_viewers || m_viewers(path); }

  const QList<ModalEvent>& shown() const { return m_shown; }
  QList<ModalEvent> boxes() const;  // message boxes and plain messages only
  // Modal things that found no fitting answer queued (OK-only boxes need none).
  int unanswered() const { return m_unanswered; }
  bool queueEmpty() const { return m_queue.empty(); }

  static ModalScript* active();

  // Called by the platform when something modal opens.
  BoxAnswer takeBoxAnswer(const ModalEvent& event);
  DialogAction takeDialogAction(const ModalEvent& event);
  CommonDialogAnswer takeCommonDialogAnswer(const ModalEvent& event);
  void record(const ModalEvent& event) { m_shown.append(event); }

 private:
  // The answer at the front of the queue when it is of the kind asked, else an empty one.
  template <typename Answer>
  Answer takeQueued(const ModalEvent& event);

  std::deque<std::variant<BoxAnswer, DialogAction, CommonDialogAnswer>> m_queue;
  std::function<bool(const QString&)> m_viewers;
  QList<ModalEvent> m_shown;
  int m_unanswered = 0;
  ModalScript* m_previous;
};
