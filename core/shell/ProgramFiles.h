#pragma once
// Where the program's own files live. The settings file and the skins lie beside the program in a
// build folder its user can write. An installed program keeps its settings in the user's config
// folder, whoever runs it, so that removing the package leaves nothing behind; a user's own skins
// may lie in the user's data folder as well.

#include <QString>
#include <QStringList>

// The program's own files, relative to the program folder AppPath.
inline const QString kHelpFile = QStringLiteral("dat/help.chm");
inline const QString kHelpPages = QStringLiteral("dat/help/index.html");  // the same help as HTML
inline const QString kSettingsFileName = QStringLiteral("DizOz.ini");
inline const QString kSettingsFile = QStringLiteral("dat/") + kSettingsFileName;
inline const QString kSkinFolder = QStringLiteral("skins/");
inline const QString kJournalFileName = QStringLiteral("journal.sqlite");
// Laid beside the executable by the install step (package or cmake --install), never by the build.
inline const QString kInstalledMarker = QStringLiteral("installed");

// The user's folders for settings and data, by the XDG rules ($XDG_CONFIG_HOME or ~/.config,
// $XDG_DATA_HOME or ~/.local/share), each with "chengxin/" appended.
struct UserFolders {
  QString config;
  QString data;
};
UserFolders userFoldersFromEnvironment();

// appPath + "dat/DizOz.ini" when the program folder can be written and is no installed one (it
// holds no kInstalledMarker), else the user's own DizOz.ini in the config folder (made when missing).
QString settingsFilePath(const QString& appPath, bool programFolderWritable, const UserFolders& user);

// The journal of readings beside the settings file: appPath + "dat/journal.sqlite" where the
// settings file lies in the program folder, else journal.sqlite in the user's data folder (made
// when missing).
QString journalFilePath(const QString& appPath, bool programFolderWritable, const UserFolders& user);

// The folders skin files are listed from: the program's skins/, then the user's.
QStringList skinFolders(const QString& appPath, const UserFolders& user);
