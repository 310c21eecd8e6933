#pragma once
// The program folder: every file of the program is named relative to it.

#include <QString>

// The directory of the running executable with exactly one trailing separator; empty until the
// main window is created.
extern QString AppPath;

// The folder part of an executable's path, up to and including its last '/', '\\' or ':',
// with a separator appended when it does not end in one. A path at the root gives the root
// alone ("/" or "C:\\"); a bare file name gives "./".
QString AppPathFromExecutable(const QString& executablePath);

// The full path of the running executable (tests may put another in its place).
QString ExecutablePath();
void SetExecutablePathForTesting(const QString& path);
