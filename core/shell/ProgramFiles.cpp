#include "core/shell/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The variable's folder when it names an absolute one, else home + fallback.
QString xdgFolder(const char* variable, const QString& fallback) {
  const QString value = qEnvironmentVariable(variable);
  const QString folder = QDir::isAbsolutePath(value) ? value : QDir::homePath() + fallback;
  return QDir(folder).filePath(QStringLiteral("chengxin")) + u'/';
}

// The one question for every file the program writes: a build folder its user can write keeps
// them; an installed one (marked by the install step) never does.
bool programFolderKeepsFiles(const QString& appPath, bool programFolderWritable) {
  return programFolderWritable && !QFileInfo(appPath + kInstalledMarker).isFile();
}

}  // namespace

UserFolders userFoldersFromEnvironment() {
  return {xdgFolder("XDG_CONFIG_HOME", QStringLiteral("/.config")),
          xdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"))};
}

QString settingsFilePath(const QString& appPath, bool programFolderWritable, const UserFolders& user) {
  if (programFolderKeepsFiles(appPath, programFolderWritable)) return appPath + kSettingsFile;
  QDir().mkpath(user.config);
  return user.config + kSettingsFileName;
}

QString journalFilePath(const QString& appPath, bool programFolderWritable, const UserFolders& user) {
  if (programFolderKeepsFiles(appPath, programFolderWritable))
    return appPath + QStringLiteral("dat/") + kJournalFileName;
  QDir().mkpath(user.data);
  return user.data + kJournalFileName;
}

QStringList skinFolders(const QString& appPath, const UserFolders& user) {
  return {appPath + kSkinFolder, user.data + kSkinFolder};
}
