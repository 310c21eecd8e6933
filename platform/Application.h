#pragma once
// The application object: its title, and the one place where an error that escapes an event
// handler is caught and shown. The program then goes on.

#include <QApplication>

#include <exception>
#include <functional>

class Application final : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // The caption of the plain message and of the error box.
  static void SetTitle(const QString& title);
  static QString Title();

  // The error box: the error's message (see ErrorBoxText), the title, the error icon.
  static void ShowException(const std::exception& error);
  static void ShowException(const QString& message);
};

// The error's message with a full stop appended when its last character sorts after ".".
QString ErrorBoxText(const QString& message);

// Runs an event handler. An error escaping it is shown in the error box, the rest of the handler
// is abandoned and the program goes on. Catching here, at our own frame, keeps errors from
// unwinding through the toolkit's frames; Application::notify remains the last resort.
void RunHandler(const std::function<void()>& handler);

// Connects a signal to an event handler that runs under RunHandler.
template <typename Sender, typename Signal, typename Handler>
void ConnectHandler(Sender* sender, Signal signal, QObject* context, Handler handler) {
  QObject::connect(sender, signal, context, [handler = std::move(handler)] { RunHandler(handler); });
}
