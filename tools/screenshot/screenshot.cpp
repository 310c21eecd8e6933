// Grabs the main window as a user first sees it and saves it as a PNG.
//   screenshot OUTPUT.png     (run with QT_QPA_PLATFORM=offscreen)

#include "platform/AppPath.h"
#include "platform/Application.h"
#include "platform/Modal.h"
#include "shell/UntMain.h"

#include <QDir>
#include <QTemporaryDir>

#include <iostream>

int main(int argc, char** argv) {
  Application app(argc, argv);
  SetApplicationTitle(kProgramTitle);
  if (argc != 2) {
    std::cerr << "usage: screenshot OUTPUT.png\n";
    return 2;
  }
  // An empty program folder: the window comes up as on a first start.
  QTemporaryDir folder;
  const ScopedExecutablePath executable(folder.filePath(QStringLiteral("chengxin")));
  TFrmMain window;
  window.show();
  QCoreApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::cerr << "screenshot: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
