// Where the settings file and the skins are looked for: beside a build folder the user can write,
// as always; in the user's own folders when the program is installed, or its folder read-only.

#include <QTest>
#include "TestSupport.h"
#include "core/shell/ProgramFiles.h"
#include "core/shell/SkinCatalogue.h"

#include <QDir>
#include <QTemporaryDir>

class TestProgramFiles final : public QObject {
  Q_OBJECT

 private slots:
  // An installed folder (one the install step marked) never holds the settings, even where its
  // user may write it: root, or a prefix the user owns.
  void settingsFile_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("expected");  // with @ for the program folder, ~ for the config folder
    QTest::newRow("a build folder the user owns") << false << true << "@dat/DizOz.ini";
    QTest::newRow("a build folder the user cannot write") << false << false << "~DizOz.ini";
    QTest::newRow("installed, written by root or its owner") << true << true << "~DizOz.ini";
    QTest::newRow("installed, not writable") << true << false << "~DizOz.ini";
  }
  void settingsFile() {
    QFETCH(bool, installed);
    QFETCH(bool, writable);
    QFETCH(QString, expected);
    QTemporaryDir home;
    const UserFolders user{home.filePath(QStringLiteral("config/chengxin/")),
                           home.filePath(QStringLiteral("data/chengxin/"))};
    const QString app = home.filePath(QStringLiteral("lib/chengxin/"));
    QVERIFY(QDir().mkpath(app));
    if (installed) writeFileBytes(app + "installed", "laid by the install step\n");
    const QString path = settingsFilePath(app, writable, user);
    QCOMPARE(path, QString(expected).replace(u'@', app).replace(u'~', user.config));
    // The user's config folder is made for the file when it is used, and only then.
    QCOMPARE(QDir(user.config).exists(), expected.startsWith(u'~'));
  }

  void theXdgVariablesNameTheUserFolders_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("configFolder");
    QTest::addColumn<QString>("dataFolder");
    QTest::newRow("set") << QByteArray("/tmp/c") << QByteArray("/tmp/d") << "/tmp/c/chengxin/"
                         << "/tmp/d/chengxin/";
    QTest::newRow("unset") << QByteArray() << QByteArray() << QDir::homePath() + "/.config/chengxin/"
                           << QDir::homePath() + "/.local/share/chengxin/";
    QTest::newRow("relative, which the rules ignore")
        << QByteArray("c") << QByteArray("d") << QDir::homePath() + "/.config/chengxin/"
        << QDir::homePath() + "/.local/share/chengxin/";
  }
  void theXdgVariablesNameTheUserFolders() {
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, data);
    QFETCH(QString, configFolder);
    QFETCH(QString, dataFolder);
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", QString::fromLatin1(config));
    const ScopedEnvironment dataHome("XDG_DATA_HOME", QString::fromLatin1(data));
    const UserFolders user = userFoldersFromEnvironment();
    QCOMPARE(user.config, configFolder);
    QCOMPARE(user.data, dataFolder);
    QCOMPARE(skinFolders(QStringLiteral("/p/"), user), QStringList({"/p/skins/", dataFolder + "skins/"}));
  }

  // The program's skins and the user's in one list, sorted without regard to case; a name both
  // folders hold is listed once and comes from the program's folder.
  void theSkinCatalogue() {
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("program/"));
    const QString user = root.filePath(QStringLiteral("user/"));
    QVERIFY(QDir().mkpath(program) && QDir().mkpath(user));
    for (const QString& file : {program + "Mx1.skn", program + "blue.SKN", program + "notes.txt",
                                user + "Blue.skn", user + "mine.skn", user + "Zeta.skn"}) {
      writeFileBytes(file, "QWidget {}");
    }
    const SkinCatalogue catalogue({program, user, root.filePath(QStringLiteral("missing/"))});
    QCOMPARE(catalogue.fileNames(), QStringList({"blue.SKN", "mine.skn", "Mx1.skn", "Zeta.skn"}));
    QCOMPARE(catalogue.path(QStringLiteral("blue")), program + "blue.skn");  // found in another case
    QCOMPARE(catalogue.path(QStringLiteral("Blue")), program + "Blue.skn");
    QCOMPARE(catalogue.path(QStringLiteral("mine")), user + "mine.skn");
    QCOMPARE(catalogue.path(QStringLiteral("gone")), program + "gone.skn");
    QCOMPARE(skinNameOfFile(QStringLiteral("a.b.skn")), QStringLiteral("a"));
  }
};

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "test_programfiles.moc"
