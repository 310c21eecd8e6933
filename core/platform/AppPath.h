#pragma once
// The program folder: every file of the program is named relative to it.

#include <QString>

// The folder part of an executable's path, up to and including its last '/', '\\' or ':',
// with a separator appended when it does not end in one. A path at the root gives the root
// alone ("/" or "C:\\"); a bare file name gives "./".
QString appPathFromExecutable(const QString& executablePath);

// The full path of the running executable.
QString executablePath();

// Makes ExecutablePath() give another path for as long as it lives (tests).
class ScopedExecutablePath final {
 public:
  explicit ScopedExecutablePath(QString path);
  ~ScopedExecutablePath();
  ScopedExecutablePath(const ScopedExecutablePath&) = delete;
  ScopedExecutablePath& operator=(const ScopedExecutablePath&) = delete;

 private:
  QString m_previous;
};
