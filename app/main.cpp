// 澄心问道: start-up. The program reads no command line.

#include "core/platform/ProgramVersion.h"
#include "ui/platform/Application.h"
#include "ui/platform/Modal.h"
#include "ui/shell/MainWindow.h"

int main(int argc, char** argv) {
  try {
    Application app(argc, argv);
    setApplicationTitle(kProgramTitle);
    try {
      MainWindow window;
      window.show();
      Application::exec();
    } catch (const std::exception& error) {
      Application::showException(error);
    } catch (...) {
      Application::showException(QString());
    }
  } catch (...) {
    // Without an application object there is nothing to show the error with.
  }
  return 0;
}
