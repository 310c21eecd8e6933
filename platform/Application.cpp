/*
 * Sets up the application's fonts and Qt's translations, and watches over event delivery. Each
 * event passes through notify, which first arranges for a minimised modal window to come back and
 * then delivers the event inside a try block. Whatever is thrown there ends in ShowException,
 * which turns it into a message box.
 */
#include "platform/Application.h"

#include "platform/Errors.h"
#include "platform/Fonts.h"
#include "platform/Modal.h"

#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace {

// Qt's own buttons and standard dialogs read in Chinese.
void installQtTranslations(QApplication& app) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The first catalogue that loads is installed and ends the loop. If neither loads, Qt's texts
  // stay untranslated.
  for (const char* catalogue : {"qtbase_zh_CN", "qt_zh_CN"}) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QString::fromLatin1(catalogue), folder)) {
      QCoreApplication::installTranslator(translator);
      break;
    }
    delete translator;
  }
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  InstallChineseFonts();
  setFont(FormFont());
  installQtTranslations(*this);
}

namespace {

// A modal window that the window manager minimises would leave every other window of the program
// dead to clicks with nothing on the screen to answer: it comes straight back.
void keepModalWindowShown(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::WindowStateChange) return;
  auto* window = qobject_cast<QWidget*>(receiver);
  if (!window || !window->isWindow() || !window->isModal() || !window->isMinimized()) return;
  // Put off until control is back in the event loop, because the state change is still being
  // delivered here. With the window as context, the call is dropped if the window is destroyed
  // first.
  QTimer::singleShot(0, window, [window] {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
  });
}

}  // namespace

bool Application::notify(QObject* receiver, QEvent* event) {
  // Done before delivery, since the handler may delete the receiver.
  keepModalWindowShown(receiver, event);
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    // What is thrown here is no std::exception and carries no text to show, so the box gets an
    // empty message.
    ShowException(QString());
  }
  return true;
}

void Application::ShowException(const std::exception& error) {
  // The program's own exceptions carry a QString; the text of others is read as UTF-8.
  const auto* own = dynamic_cast<const Exception*>(&error);
  ShowException(own ? own->Message() : QString::fromUtf8(error.what()));
}

void Application::ShowException(const QString& message) {
  MessageBox(QApplication::activeWindow(), ErrorBoxText(message), ApplicationTitle(), BoxButtons::Ok,
             BoxIcon::Error);
}

QString ErrorBoxText(const QString& message) {
  // The order is that of the character codes: "Failed" gains a stop, while "Failed." and "Failed!"
  // stay as they are. The test for empty comes first because back() needs a character.
  if (!message.isEmpty() && message.back() > u'.') return message + u'.';
  return message;
}
