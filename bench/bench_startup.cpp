// Figure for start-up: the time from process start to the main window being shown.

#include "core/platform/AppPath.h"
#include "core/platform/ProgramVersion.h"
#include "core/platform/ScopedOverride.h"
#include "ui/platform/Application.h"
#include "ui/platform/Modal.h"
#include "ui/shell/MainWindow.h"

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>
#include <cstdio>
#include <ctime>

namespace {

// Seconds since boot at which this process started, from /proc/self/stat.
double processStartSeconds() {
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray line = stat.readAll();
  // The program name in the second field is in parentheses and may itself hold spaces or a ")", so
  // splitting starts two characters past the last ")". That makes index 0 the state field and
  // index 19 the start time in clock ticks.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  // At 100 ticks a second, 12345 ticks give 123.45 s, so the start is known only to 10 ms.
  return fields.size() > 19 ? fields[19].toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK)) : -1;
}

double nowSinceBoot() {
  timespec now{};
  // This clock also counts time spent suspended, as the kernel's start time does, so the two can
  // be subtracted.
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  Application app(argc, argv);
  setApplicationTitle(kProgramTitle);
  QTemporaryDir folder;
  // Locals are destroyed in reverse order: the window goes first, then this override, then the
  // folder its path points into.
  const ScopedOverride executable(executablePathOverride(), folder.filePath(QStringLiteral("chengxin")));
  MainWindow window;
  window.show();
  // Handles the events pending after show(), so their work is part of the figure.
  QCoreApplication::processEvents();
  const double start = processStartSeconds();
  std::printf("process start to main window shown: %.1f ms (clock ticks of %ld Hz)\n",
              (nowSinceBoot() - start) * 1000.0, sysconf(_SC_CLK_TCK));
  return 0;
}
