#include "ui/platform/Application.h"

#include "core/platform/Errors.h"
#include "core/platform/Fonts.h"
#include "ui/platform/Modal.h"

#include <QLibraryInfo>
#include <QTimer>

#include <QTranslator>
#include <QWidget>
#include <memory>

namespace {

// The translator in use, replaced when the script changes.
QTranslator* gTranslator = nullptr;

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  installChineseFonts();
  setFont(windowFont());
  installQtTranslations(TextScript::Simplified);
}

namespace {

// A modal window that the window manager minimises would leave every other window of the program
// dead to clicks with nothing on the screen to answer: it comes straight back.
void keepModalWindowShown(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::WindowStateChange) return;
  auto* window = qobject_cast<QWidget*>(receiver);
  if (!window || !window->isWindow() || !window->isModal() || !window->isMinimized()) return;
  QTimer::singleShot(0, window, [window] {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
  });
}

}  // namespace

// Qt's own buttons and standard dialogs read in Chinese: Simplified, or Traditional for either
// Traditional script (Qt has one Traditional catalogue).
void Application::installQtTranslations(TextScript script) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QStringList catalogues =
      script == TextScript::Simplified
          ? QStringList{QStringLiteral("qtbase_zh_CN"), QStringLiteral("qt_zh_CN")}
          : QStringList{QStringLiteral("qtbase_zh_TW"), QStringLiteral("qt_zh_TW")};
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  for (const QString& catalogue : catalogues) {
    if (!translator->load(catalogue, folder)) continue;
    if (gTranslator) {
      QCoreApplication::removeTranslator(gTranslator);
      delete gTranslator;
    }
    gTranslator = translator.release();
    QCoreApplication::installTranslator(gTranslator);
    return;
  }
}

bool Application::notify(QObject* receiver, QEvent* event) {
  keepModalWindowShown(receiver, event);
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    showException(error);
  } catch (...) {
    showException(QString());
  }
  return true;
}

void Application::showException(const std::exception& error) {
  const auto* own = dynamic_cast<const Exception*>(&error);
  showException(own ? own->message() : QString::fromUtf8(error.what()));
}

void Application::showException(const QString& message) {
  messageBox(QApplication::activeWindow(), errorBoxText(message), applicationTitle(), BoxButtons::Ok,
             BoxIcon::Error);
}

QString errorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > u'.') return message + u'.';
  return message;
}
