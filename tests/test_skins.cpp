// The skin menu: the skin files beside the program, the system look, the check marks, the keys a
// choice writes, the restore at the next start, and skin files that have gone.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "core/shell/SkinCatalogue.h"
#include "ui/platform/Modal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// Gives the entries that are MenuItem objects, in menu order. The system look is among them, so
// checked() and itemNamed() reach it in the same way as a skin.
QList<MenuItem*> skinItems(const MainWindowFixture& fixture) {
  QList<MenuItem*> items;
  for (QAction* action : fixture.control<QMenu>("skinMenu")->actions()) {
    if (auto* item = qobject_cast<MenuItem*>(action)) items.append(item);
  }
  return items;
}

// A separator stands as "-" in the list, so one comparison settles the names, their order and
// where the separator lies.
QStringList captions(const MainWindowFixture& fixture) {
  QStringList list;
  for (const QAction* action : fixture.control<QMenu>("skinMenu")->actions()) {
    list << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  return list;
}

// Gives the captions of all checked items rather than the first, so a second check mark left
// behind by a choice makes the comparison fail.
QStringList checked(const MainWindowFixture& fixture) {
  QStringList list;
  for (const MenuItem* item : skinItems(fixture)) {
    if (item->isChecked()) list << item->caption();
  }
  return list;
}

// Needs an opened window, as the menu is read from it. A missing caption ends the whole test
// program through qFatal, so callers may use the result without a null check.
MenuItem* itemNamed(const MainWindowFixture& fixture, const QString& caption) {
  for (MenuItem* item : skinItems(fixture)) {
    if (item->caption() == caption) return item;
  }
  qFatal("no skin item %s", qPrintable(caption));
}

}  // namespace

// Most tests write skin files into the fixture's folder, open the window so that its menu is built
// from them, then trigger an item or rely on stored settings. The outcome is read from four
// places: the style sheet of qApp, the check marks, the bytes of the settings file and the message
// boxes that ModalScript collects. The style sheet belongs to the application and not to the
// window, so a test that opens the window twice clears it in between.
class TestSkins final : public QObject {
  Q_OBJECT

 private:
  // Made anew by init() before each test and each data row, and destroyed by cleanup() even when
  // the test failed.
  std::unique_ptr<MainWindowFixture> m_fixture;

  // The name includes its extension, so tests can also write "blue.SKN" or "notes.txt". Opening
  // with WriteOnly empties an existing file, so a second call with the same name replaces the
  // skin. The file is closed on return, before the window reads it.
  void addSkin(const QString& name, const QByteArray& sheet) {
    QFile file(m_fixture->path(QStringLiteral("skins/") + name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sheet);
  }
  QByteArray settings() const { return m_fixture->folder().settings(); }
  QString settingsPath() const { return m_fixture->folder().settingsPath(); }

 private slots:
  void init() {
    m_fixture = std::make_unique<MainWindowFixture>(ContentStore({{"GUANDI", flatJpeg()}}, {}));
    // QFile does not create folders, so addSkin() needs this one to exist. A test that adds
    // nothing therefore runs with an empty skin folder, not a missing one.
    QVERIFY(QDir().mkpath(m_fixture->path(QStringLiteral("skins"))));
  }
  void cleanup() { m_fixture.reset(); }

  void menuListsSkinsByNameThenTheSystemLook() {
    addSkin("Mx1.skn", "QWidget { color: #101010; }");
    addSkin("blue.SKN", "QWidget { color: #000080; }");
    addSkin("a.b.skn", "");
    addSkin("notes.txt", "");
    addSkin(".skn", "");  // a file, though its caption is empty
    m_fixture->open();
    // The sort ignores case: by character code "Mx1" would come before "a.b" and "blue". The .SKN
    // file is listed, and notes.txt is not.
    QCOMPARE(captions(*m_fixture), QStringList({"", "a.b", "blue", "Mx1", "-", "系统默认"}));
    for (const QAction* action : m_fixture->control<QMenu>("skinMenu")->actions()) {
      if (action->isSeparator()) QVERIFY(action->text().isEmpty());  // no "-" drawn as text
    }
    // A first start without settings: the system look, with its item checked.
    QCOMPARE(checked(*m_fixture), QStringList({"系统默认"}));
    QVERIFY(qApp->styleSheet().isEmpty());
  }

  void aFileNamedInAnotherCaseIsFound() {
    // The caption has lost the extension, so on a file system that tells case apart, adding ".skn"
    // to "blue" would not find this file.
    addSkin("blue.SKN", "QWidget { color: #000080; }");
    ModalScript script;
    m_fixture->open();
    itemNamed(*m_fixture, "blue")->trigger();
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #000080; }"));
    QVERIFY(script.boxes().isEmpty());
  }

  void noSkinFilesGiveNoSubmenu() {
    m_fixture->open();
    // Without skin files the separator and the system look are left out as well.
    QVERIFY(m_fixture->control<QMenu>("skinMenu")->actions().isEmpty());
    QAction* item = m_fixture->control<QMenu>("skinMenu")->menuAction();
    QCOMPARE(item->text(), QStringLiteral("界面风格"));
    // The entry stays in the options menu but no longer opens anything.
    QVERIFY(!item->menu());
    QVERIFY(m_fixture->control<QMenu>("optionsMenu")->actions().contains(item));
  }

  void choosingASkinWritesItAndTheNextStartRestoresIt() {
    addSkin("Blue.skn", "QPushButton { color: #000080; }");
    addSkin("Mx1.skn", "QPushButton { color: #202020; }");
    m_fixture->open();
    itemNamed(*m_fixture, "Blue")->trigger();
    QCOMPARE(checked(*m_fixture), QStringList({"Blue"}));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QPushButton { color: #000080; }"));
    // The choice is written at once, before any close. Nothing else is in the file yet, because
    // opening the window writes no settings.
    QCOMPARE(settings(), QByteArray("[window]\r\nskinname=Blue\r\nskined=1\r\n"));
    m_fixture->close();
    // The close adds the geometry after the keys already in the section and leaves those two where
    // they were.
    QVERIFY(settings().startsWith("[window]\r\nskinname=Blue\r\nskined=1\r\nleft="));
    // Without this the sheet from the first run would still be in force, and the check after the
    // second start would pass even if nothing had been restored.
    qApp->setStyleSheet(QString());
    m_fixture->open();
    QCOMPARE(checked(*m_fixture), QStringList({"Blue"}));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QPushButton { color: #000080; }"));
  }

  void theSystemLookWritesOnlySkined() {
    addSkin("Blue.skn", "QPushButton { color: #000080; }");
    m_fixture->open();
    itemNamed(*m_fixture, "Blue")->trigger();
    itemNamed(*m_fixture, QStringLiteral("系统默认"))->trigger();
    QCOMPARE(checked(*m_fixture), QStringList({"系统默认"}));
    QVERIFY(qApp->styleSheet().isEmpty());
    // The name of the last skin stays in the file; only skined goes from 1 to 0.
    QCOMPARE(settings(), QByteArray("[window]\r\nskinname=Blue\r\nskined=0\r\n"));
  }

  void skinedWithoutANameUsesMx1() {
    addSkin("Mx1.skn", "QLabel { color: #303030; }");
    // There is no skinname key here, so the name has to come from the default.
    writeFileBytes(settingsPath(), "[window]\r\nskined=1\r\n");
    m_fixture->open();
    QCOMPARE(checked(*m_fixture), QStringList({"Mx1"}));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: #303030; }"));
  }

  void aSavedSkinThatHasGoneChecksNothing() {
    addSkin("Blue.skn", "x");
    writeFileBytes(settingsPath(), "[window]\r\nskined=1\r\nskinname=Gone\r\n");
    m_fixture->open();
    // The system look is not checked either, although no sheet is in force. A skin file that
    // exists but is refused at the start does check it, as aSkinThatCannotBeUsedIsRefusedByName
    // shows.
    QVERIFY(checked(*m_fixture).isEmpty());
    QVERIFY(qApp->styleSheet().isEmpty());
  }

  // A dotted file name is a skin of its own name: "my.theme.skn" is "my.theme" and is chosen.
  void aDottedNameIsChosen() {
    // A caption cut at the first dot would be "my", and one cut there when loading would look for
    // my.skn.
    addSkin("my.theme.skn", "QWidget { color: #000008; }");
    ModalScript script;
    m_fixture->open();
    itemNamed(*m_fixture, "my.theme")->trigger();
    QVERIFY(script.boxes().isEmpty());
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #000008; }"));
    QCOMPARE(settings(), QByteArray("[window]\r\nskinname=my.theme\r\nskined=1\r\n"));
    QCOMPARE(checked(*m_fixture), QStringList({"my.theme"}));
  }

  void aFileThatHasGoneSinceTheMenuWasBuilt() {
    addSkin("Blue.skn", "QWidget {}");
    ModalScript script;
    m_fixture->open();
    // Removed only after open(), so the menu still has the item and the loss shows when it is
    // chosen.
    QVERIFY(QFile::remove(m_fixture->path(QStringLiteral("skins/Blue.skn"))));
    itemNamed(*m_fixture, "Blue")->trigger();
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].kind, ModalEvent::Kind::Message);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("对应的皮肤文件已经丢失，请关闭软件，再重新打开软件！"));
    // A missing file still takes the check mark, while the settings and the sheet stay empty. A
    // file refused as too large or not parsed leaves the mark where it was.
    QCOMPARE(checked(*m_fixture), QStringList({"Blue"}));
    QVERIFY(settings().isEmpty());
    QVERIFY(qApp->styleSheet().isEmpty());
  }

  // A skin name in the settings that reaches out of the skin folders loads nothing from there.
  void aNameOutsideTheSkinFoldersLoadsNothing() {
    addSkin("Blue.skn", "QWidget {}");
    const QString outside = m_fixture->path(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    // Seen from the skins folder, "../outside/evil" with ".skn" added leads to exactly this file.
    // It has to exist, or an empty style sheet would prove nothing.
    writeFileBytes(outside + QStringLiteral("/evil.skn"), "QWidget { color: #0000ee; }");
    writeFileBytes(settingsPath(), "[window]\r\nskined=1\r\nskinname=../outside/evil\r\n");
    m_fixture->open();
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(checked(*m_fixture).isEmpty());
  }

  // A skin file that cannot be read, or one far larger than any style sheet, changes nothing: no
  // look, no settings; at start a huge one is refused with a message naming it.
  void anUnreadableSkinIsRefusedLikeAMissingOne() {
    addSkin("Locked.skn", "QWidget { color: #000003; }");
    const QString locked = m_fixture->path(QStringLiteral("skins/Locked.skn"));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    // A user such as root can read the file whatever its permissions, and then the case cannot be
    // set up.
    if (QFile file(locked); file.open(QIODevice::ReadOnly))
      QSKIP("this user reads files without read permission");
    ModalScript script;
    m_fixture->open();
    itemNamed(*m_fixture, "Locked")->trigger();
    QCOMPARE(script.boxes().size(), 1);
    // The message is the one for a missing file, so it does not name the skin.
    QCOMPARE(script.boxes()[0].text, QStringLiteral("对应的皮肤文件已经丢失，请关闭软件，再重新打开软件！"));
    QVERIFY(settings().isEmpty());
    QVERIFY(qApp->styleSheet().isEmpty());
  }

  // A skin file far larger than any style sheet, or one Qt cannot parse, is refused with a message
  // naming it, when chosen and at the start that would restore it: the look in force stays, and so
  // do the settings and the check mark on what is in force.
  void aSkinThatCannotBeUsedIsRefusedByName_data() {
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("refusal");  // %1: the file
    // The rule is valid and only spaces follow it, so size alone can be the reason for the
    // refusal: its 27 characters put the file 27 bytes over the limit.
    QTest::newRow("huge") << "QWidget { color: #000004; }" + QByteArray(kLargestSkinFile, ' ')
                          << QStringLiteral("皮肤文件 %1 太大（超过 1 MB），未能使用。");
    // The closing brace is missing, which Qt's style sheet parser does not accept.
    QTest::newRow("not parsed") << QByteArray("QWidget { color: red")
                                << QStringLiteral("皮肤文件 %1 不是可用的样式表，未能使用。");
  }
  void aSkinThatCannotBeUsedIsRefusedByName() {
    QFETCH(QByteArray, sheet);
    QFETCH(QString, refusal);
    addSkin("Blue.skn", "QWidget { color: #000009; }");
    addSkin("Bad.skn", sheet);
    // Filled in here and not in the data row, because the path depends on the folder of this run's
    // fixture.
    refusal = refusal.arg(QDir::toNativeSeparators(m_fixture->path(QStringLiteral("skins/Bad.skn"))));
    {
      // Lives only in this block, so the script for the second start below counts its boxes from
      // zero.
      ModalScript script;
      m_fixture->open();
      itemNamed(*m_fixture, "Bad")->trigger();
      QCOMPARE(script.boxes().size(), 1);
      QCOMPARE(script.boxes()[0].text, refusal);
      QVERIFY(settings().isEmpty());
      QVERIFY(qApp->styleSheet().isEmpty());
      QCOMPARE(checked(*m_fixture), QStringList({"系统默认"}));
      // The same refusal again, now with a skin in force: Blue must keep its sheet, its check mark
      // and its settings.
      itemNamed(*m_fixture, "Blue")->trigger();
      itemNamed(*m_fixture, "Bad")->trigger();
      // The boxes add up within one script: one from the first try and one from this.
      QCOMPARE(script.boxes().size(), 2);
      QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #000009; }"));
      QCOMPARE(checked(*m_fixture), QStringList({"Blue"}));
      QCOMPARE(settings(), QByteArray("[window]\r\nskinname=Blue\r\nskined=1\r\n"));
    }
    // Stands for a file that was usable when chosen and has since gone bad; the program itself
    // would not have stored this name.
    writeFileBytes(settingsPath(), "[window]\r\nskined=1\r\nskinname=Bad\r\n");
    qApp->setStyleSheet(QString());
    // Must exist before open(), since the refusal is shown during the start.
    ModalScript script;
    m_fixture->open();
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, refusal);
    QVERIFY(qApp->styleSheet().isEmpty());
    QCOMPARE(checked(*m_fixture), QStringList({"系统默认"}));
  }

  // A user's own skins, in the user's data folder, join the program's in one sorted list; where
  // both have a name, the program's file is the one used.
  void aUsersSkinsJoinTheProgramsOwn() {
    QTemporaryDir data;
    // Has to be set before open(), which looks for the user's skins under this folder in
    // chengxin/skins.
    const ScopedEnvironment user("XDG_DATA_HOME", data.path());
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("chengxin/skins"))));
    writeFileBytes(data.filePath(QStringLiteral("chengxin/skins/Mine.skn")), "QWidget { color: #000005; }");
    writeFileBytes(data.filePath(QStringLiteral("chengxin/skins/Blue.skn")), "QWidget { color: #000006; }");
    addSkin("Blue.skn", "QWidget { color: #000007; }");
    addSkin("zeta.skn", "QWidget {}");
    ModalScript script;
    m_fixture->open();
    // Blue is in both folders but is listed once.
    QCOMPARE(captions(*m_fixture), QStringList({"Blue", "Mine", "zeta", "-", "系统默认"}));
    itemNamed(*m_fixture, "Mine")->trigger();
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #000005; }"));
    itemNamed(*m_fixture, "Blue")->trigger();
    // #000007 is the sheet of the program's file; the user's Blue.skn has #000006.
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #000007; }"));
    QVERIFY(script.boxes().isEmpty());
  }

  // "a.skn" and "a.b.skn" are two skins, "a" and "a.b"; each restores its own file.
  void aDottedNameIsNotAnotherNamesSkin() {
    addSkin("a.skn", "QWidget { color: #111111; }");
    addSkin("a.b.skn", "QWidget { color: #222222; }");
    // If the name were cut at its first dot, the start would restore a.skn and its #111111.
    writeFileBytes(settingsPath(), "[window]\r\nskined=1\r\nskinname=a.b\r\n");
    m_fixture->open();
    QCOMPARE(checked(*m_fixture), QStringList({"a.b"}));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #222222; }"));
  }

  void choosingTheSkinInUseLoadsItAgain() {
    addSkin("Blue.skn", "QWidget { color: #000001; }");
    m_fixture->open();
    itemNamed(*m_fixture, "Blue")->trigger();
    // Overwrites the file while its skin is in force. The second choice must read the file again
    // and not stop because the name is unchanged.
    addSkin("Blue.skn", "QWidget { color: #000002; }");
    itemNamed(*m_fixture, "Blue")->trigger();
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #000002; }"));
    QCOMPARE(settings(), QByteArray("[window]\r\nskinname=Blue\r\nskined=1\r\n"));
  }

  // A skin restyles every widget, but the pane keeps the font and colours the user chose.
  void thePaneKeepsItsLookUnderASkin() {
    // Both rules would recolour the pane, the second by naming its own class, so the pane's colour
    // has to win over a direct rule too.
    addSkin("Ink.skn", "QWidget { background: #101010; color: #e0e0e0; } QTextEdit { background: yellow; }");
    m_fixture->open();
    QFont font = m_fixture->pane()->font();
    font.setPointSize(20);
    m_fixture->pane()->setFont(font);
    // The lowest byte is red and the third is blue: D0, CC and C0 give QColor(208, 204, 192),
    // which is checked below.
    m_fixture->readingPane()->setBackground(0x00C0CCD0);
    itemNamed(*m_fixture, "Ink")->trigger();
    // Lets pending style and paint events run, so that the picture taken next shows the settled
    // look.
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture->pane()->font().pointSize(), 20);
    const QImage pane = m_fixture->pane()->viewport()->grab().toImage();
    // Taken in the middle, four rows above the bottom edge, away from the top where text begins,
    // to meet plain background.
    QCOMPARE(pane.pixelColor(pane.width() / 2, pane.height() - 4), QColor(208, 204, 192));
    // The background must also follow a change made while the skin is in force, not only one made
    // before it.
    m_fixture->readingPane()->setBackground(0x000000FF);
    QCoreApplication::processEvents();
    const QImage red = m_fixture->pane()->viewport()->grab().toImage();
    QCOMPARE(red.pixelColor(red.width() / 2, red.height() - 4), QColor(255, 0, 0));
  }

  void relativeUrlsResolveAgainstTheSkinFolder() {
    // A relative path gets the folder in front and is put in quotes; a path that starts with "/"
    // stays as it is.
    QCOMPARE(resolveSkinUrls(QStringLiteral("a { image: url(img/x.png); } b { image: url(\"/abs/y.png\"); }"),
                             QStringLiteral("/p/skins")),
             QStringLiteral("a { image: url(\"/p/skins/img/x.png\"); } b { image: url(\"/abs/y.png\"); }"));
    // A path starting with ":/" names a Qt resource and not a file, so it is left alone, single
    // quotes included.
    QCOMPARE(resolveSkinUrls(QStringLiteral("c { image: url(':/icons/app.png'); }"), QStringLiteral("/p")),
             QStringLiteral("c { image: url(':/icons/app.png'); }"));
  }
};

DIZOZ_TEST_MAIN(TestSkins)
#include "test_skins.moc"
