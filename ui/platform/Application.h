#pragma once
// The application object: the one place where an error that escapes an event handler is caught
// and shown. The program then goes on.

#include "core/platform/Script.h"

#include <QApplication>

#include <exception>

class Application final : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Qt's own buttons and dialogs in the script's language, where Qt has a translation for it.
  static void installQtTranslations(TextScript script);

  // The error box: the error's message (see ErrorBoxText), the title, the error icon.
  static void showException(const std::exception& error);
  static void showException(const QString& message);
};

// The error's message with a full stop appended when its last character sorts after ".".
QString errorBoxText(const QString& message);
