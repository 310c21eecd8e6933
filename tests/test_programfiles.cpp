// Where the settings file and the skins are looked for: beside a build folder the user can write,
// as always; in the user's own folders when the program is installed, or its folder read-only.
// The help's pages and the contents the help window reads from them.

#include <QTest>
#include "TestSupport.h"
#include "core/shell/HelpContents.h"
#include "core/shell/ProgramFiles.h"
#include "core/shell/SkinCatalogue.h"

#include <QDir>
#include <QTemporaryDir>

class TestProgramFiles final : public QObject {
  Q_OBJECT

 private slots:
  // An installed folder (one the install step marked) never holds the settings or the journal,
  // even where its user may write it: root, or a prefix the user owns. The settings then go in
  // the user's config folder and the journal in the data folder, which are made when used, and
  // only then.
  void programFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("expected");  // @ the program folder, ~ the user's config, % the data folder
    QTest::newRow("settings, a build folder the user owns")
        << "settings" << false << true << "@dat/DizOz.ini";
    QTest::newRow("settings, a build folder the user cannot write")
        << "settings" << false << false << "~DizOz.ini";
    QTest::newRow("settings, installed, written by root or its owner")
        << "settings" << true << true << "~DizOz.ini";
    QTest::newRow("settings, installed, not writable") << "settings" << true << false << "~DizOz.ini";
    QTest::newRow("journal, a build folder the user owns")
        << "journal" << false << true << "@dat/journal.sqlite";
    QTest::newRow("journal, a build folder the user cannot write")
        << "journal" << false << false << "%journal.sqlite";
    QTest::newRow("journal, installed, written by root or its owner")
        << "journal" << true << true << "%journal.sqlite";
    QTest::newRow("journal, installed, not writable") << "journal" << true << false << "%journal.sqlite";
  }
  void programFiles() {
    QFETCH(QString, file);
    QFETCH(bool, installed);
    QFETCH(bool, writable);
    QFETCH(QString, expected);
    QTemporaryDir home;
    const UserFolders user{home.filePath(QStringLiteral("config/chengxin/")),
                           home.filePath(QStringLiteral("data/chengxin/"))};
    const QString app = home.filePath(QStringLiteral("lib/chengxin/"));
    QVERIFY(QDir().mkpath(app));
    if (installed) writeFileBytes(app + "installed", "laid by the install step\n");
    const QString path =
        file == "settings" ? settingsFilePath(app, writable, user) : journalFilePath(app, writable, user);
    QCOMPARE(path, QString(expected).replace(u'@', app).replace(u'~', user.config).replace(u'%', user.data));
    QCOMPARE(QDir(user.config).exists(), expected.startsWith(u'~'));
    QCOMPARE(QDir(user.data).exists(), expected.startsWith(u'%'));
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
    // A name from an edited settings file that reaches out of the skin folders has no file.
    for (const QString& outside :
         {QStringLiteral("../../outside/evil"), QStringLiteral("/etc/evil"), QStringLiteral("sub/evil"),
          QStringLiteral("..\\evil"), QStringLiteral("..")}) {
      QVERIFY2(catalogue.path(outside).isEmpty(), qPrintable(outside));
    }
  }

  // A skin's name is its file's without the last extension, so that it leads back to the file.
  void skinNames_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Mx1.skn"
                           << "Mx1";
    QTest::newRow("dotted") << "my.theme.skn"
                            << "my.theme";
    QTest::newRow("two dots") << "a.b.skn"
                              << "a.b";
    QTest::newRow("nothing before the extension") << ".skn"
                                                  << "";
  }
  void skinNames() {
    QFETCH(QString, file);
    QFETCH(QString, name);
    QCOMPARE(skinNameOfFile(file), name);
  }

  // The help window's contents, read from the pages: the first page, the pages in the order it
  // first links them (a link back, a second link and a link to a missing page change nothing),
  // then the pages it does not link by name. Titles lose their inner tags and entities; a
  // heading without an id cannot be linked and is left out.
  void theHelpContentsFollowThePages() {
    QTemporaryDir folder;
    const QList<std::pair<QString, QByteArray>> pages = {
        {"index.html",
         "<html><head><title>Help - Home</title></head><body><h1>Welcome <b>home</b></h1>\n"
         "<h2 id=\"window\">The window</h2><h2>No id</h2>\n"
         "<a href=\"zeta.html#part\">z</a> <a href=\"alpha.html\">a</a> <a href=\"zeta.html\">z</a>\n"
         "<a href=\"gone.html\">gone</a> <a href=\"index.html\">home</a></body></html>"},
        {"alpha.html", "<title>Only a title</title><a href=\"index.html\">back</a>"},
        {"zeta.html",
         "<H1 class=\"x\">Tom &amp; Jerry&#x21;</H1><h2 class=\"y\" id=\"part\">Part\n one</h2>"},
        {"beta.html", ""},
        {"notes.txt", "<h1>not a page</h1>"},
    };
    for (const auto& [name, html] : pages) writeFileBytes(folder.filePath(name), html);
    const QList<HelpTopic> expected = {
        {"Welcome home", "index.html", {{"The window", "index.html#window", {}}}},
        {"Tom & Jerry!", "zeta.html", {{"Part one", "zeta.html#part", {}}}},
        {"Only a title", "alpha.html", {}},
        {"beta.html", "beta.html", {}},
    };
    QCOMPARE(helpContents(folder.path(), QStringLiteral("index.html")), expected);
    QCOMPARE(helpContents(folder.path(), QStringLiteral("missing.html")), QList<HelpTopic>());
  }

  // Pages are UTF-8 unless they declare a Chinese code page.
  void helpPagesAreReadInTheirCharset_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("utf-8") << QByteArray("<meta charset=\"utf-8\"><p>\xe6\xb1\x82\xe7\xad\xbe")
                           << QStringLiteral("<meta charset=\"utf-8\"><p>求签");
    QTest::newRow("no charset") << QByteArray("<p>\xe6\xb1\x82") << QStringLiteral("<p>求");
    QTest::newRow("gb2312")
        << QByteArray(
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"><p>\xc7\xf3\xc7\xa9")
        << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"><p>求签");
    QTest::newRow("GBK, upper case") << QByteArray("<META CHARSET=GBK><p>\xc7\xf3")
                                     << QStringLiteral("<META CHARSET=GBK><p>求");
  }
  void helpPagesAreReadInTheirCharset() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    writeFileBytes(folder.filePath(QStringLiteral("page.html")), bytes);
    QCOMPARE(readHelpPage(folder.filePath(QStringLiteral("page.html"))), expected);
    QCOMPARE(readHelpPage(folder.filePath(QStringLiteral("missing.html"))), QString());
  }
};

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "test_programfiles.moc"
