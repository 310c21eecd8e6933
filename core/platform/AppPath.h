#pragma once
// The program folder: every file of the program is named relative to it.

#include <QString>

// The folder part of an executable's path, up to and including its last '/', '\\' or ':',
// with a separator appended when it does not end in one. A path at the root gives the root
// alone ("/" or "C:\\"); a bare file name gives "./".
QString appPathFromExecutable(const QString& executablePath);

// The full path of the running executable.
QString executablePath();

// The path executablePath() gives in place of the real one while it is not empty (tests put one
// there with a ScopedOverride).
QString& executablePathOverride();
