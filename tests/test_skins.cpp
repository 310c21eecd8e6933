// The skin menu: the skin files beside the program, the system look, the check marks, the keys a
// choice writes, the restore at the next start, and skin files that have gone.

#include "TestMain.h"
#include "TestSupport.h"
#include "core/content/ContentStore.h"
#include "core/platform/AppPath.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Modal.h"
#include "ui/platform/SkinEngine.h"
#include "ui/shell/MainWindowProbe.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

QStringList captions(TFrmMain& window) {
  QStringList list;
  for (const QAction* action : probe(window).optSkin->actions()) {
    list << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  return list;
}

QStringList checked(const TFrmMain& window) {
  QStringList list;
  for (const MenuItem* item : window.skinItems()) {
    if (item->isChecked()) list << item->caption();
  }
  return list;
}

MenuItem* itemNamed(const TFrmMain& window, const QString& caption) {
  for (MenuItem* item : window.skinItems()) {
    if (item->caption() == caption) return item;
  }
  return nullptr;
}

}  // namespace

class TestSkins final : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ProgramFolder> m_folder;
  ContentStore m_store = ContentStore({{"GUANDI", flatJpeg()}}, {});
  std::unique_ptr<ScopedContentStore> m_scope;

  void addSkin(const QString& name, const QByteArray& sheet) {
    QFile file(m_folder->path(QStringLiteral("skins/") + name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sheet);
  }
  QByteArray settings() const { return m_folder->settings(); }

 private slots:
  void initTestCase() { m_scope = std::make_unique<ScopedContentStore>(m_store); }
  void cleanupTestCase() { m_scope.reset(); }
  void init() {
    m_folder = std::make_unique<ProgramFolder>();
    QVERIFY(QDir().mkpath(m_folder->path(QStringLiteral("skins"))));
  }
  void cleanup() {
    qApp->setStyleSheet(QString());
    m_folder.reset();
  }

  void menuListsSkinsByNameThenTheSystemLook() {
    addSkin("Mx1.skn", "QWidget { color: #101010; }");
    addSkin("blue.SKN", "QWidget { color: #000080; }");
    addSkin("a.b.skn", "");
    addSkin("notes.txt", "");
    addSkin(".skn", "");  // a file, though its caption is empty
    TFrmMain window;
    window.show();
    QCOMPARE(captions(window), QStringList({"", "a", "blue", "Mx1", "-", "系统默认"}));
    for (const QAction* action : probe(window).optSkin->actions()) {
      if (action->isSeparator()) QVERIFY(action->text().isEmpty());  // no "-" drawn as text
    }
    QCOMPARE(window.skinItems().last()->tag, 1);
    QCOMPARE(window.skinItems().first()->tag, 0);
    // A first start without settings: the system look, with its item checked.
    QCOMPARE(checked(window), QStringList({"系统默认"}));
    QVERIFY(!probe(window).skinData.active());
    QVERIFY(qApp->styleSheet().isEmpty());
  }

  void aFileNamedInAnotherCaseIsFound() {
    addSkin("blue.SKN", "QWidget { color: #000080; }");
    ModalScript script;
    TFrmMain window;
    window.show();
    itemNamed(window, "blue")->trigger();
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #000080; }"));
    QVERIFY(script.boxes().isEmpty());
  }

  void noSkinFilesGiveNoSubmenu() {
    TFrmMain window;
    window.show();
    QVERIFY(probe(window).optSkin->actions().isEmpty());
    QAction* item = probe(window).optSkin->menuAction();
    QCOMPARE(item->text(), QStringLiteral("界面风格"));
    QVERIFY(!item->menu());
    QVERIFY(probe(window).menuOption->actions().contains(item));
  }

  void choosingASkinWritesItAndTheNextStartRestoresIt() {
    addSkin("Blue.skn", "QPushButton { color: #000080; }");
    addSkin("Mx1.skn", "QPushButton { color: #202020; }");
    {
      TFrmMain window;
      window.show();
      itemNamed(window, "Blue")->trigger();
      QCOMPARE(checked(window), QStringList({"Blue"}));
      QVERIFY(probe(window).skinData.active());
      QCOMPARE(qApp->styleSheet(), QStringLiteral("QPushButton { color: #000080; }"));
      QCOMPARE(settings(), QByteArray("[window]\r\nskinname=Blue\r\nskined=1\r\n"));
      window.close();
    }
    QVERIFY(settings().startsWith("[window]\r\nskinname=Blue\r\nskined=1\r\nleft="));
    qApp->setStyleSheet(QString());
    TFrmMain again;
    again.show();
    QCOMPARE(checked(again), QStringList({"Blue"}));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QPushButton { color: #000080; }"));
  }

  void theSystemLookWritesOnlySkined() {
    addSkin("Blue.skn", "QPushButton { color: #000080; }");
    TFrmMain window;
    window.show();
    itemNamed(window, "Blue")->trigger();
    itemNamed(window, QStringLiteral("系统默认"))->trigger();
    QCOMPARE(checked(window), QStringList({"系统默认"}));
    QVERIFY(!probe(window).skinData.active());
    QVERIFY(qApp->styleSheet().isEmpty());
    QCOMPARE(settings(), QByteArray("[window]\r\nskinname=Blue\r\nskined=0\r\n"));
  }

  void skinedWithoutANameUsesMx1() {
    addSkin("Mx1.skn", "QLabel { color: #303030; }");
    writeFileBytes(m_folder->settingsPath(), "[window]\r\nskined=1\r\n");
    TFrmMain window;
    window.show();
    QCOMPARE(checked(window), QStringList({"Mx1"}));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: #303030; }"));
  }

  void aSavedSkinThatHasGoneChecksNothing() {
    addSkin("Blue.skn", "x");
    writeFileBytes(m_folder->settingsPath(), "[window]\r\nskined=1\r\nskinname=Gone\r\n");
    TFrmMain window;
    window.show();
    QVERIFY(checked(window).isEmpty());
    QVERIFY(qApp->styleSheet().isEmpty());
  }

  void aFileThatHasGoneSinceTheMenuWasBuilt() {
    addSkin("a.b.skn", "QWidget {}");
    addSkin("Blue.skn", "QWidget {}");
    ModalScript script;
    TFrmMain window;
    window.show();
    // "a.b.skn" is listed as "a" and looks for "a.skn", which is not there.
    itemNamed(window, "a")->trigger();
    QVERIFY(QFile::remove(m_folder->path(QStringLiteral("skins/Blue.skn"))));
    itemNamed(window, "Blue")->trigger();
    QCOMPARE(script.boxes().size(), 2);
    for (const ModalEvent& box : script.boxes()) {
      QCOMPARE(box.kind, ModalEvent::Kind::Message);
      QCOMPARE(box.text, QStringLiteral("对应的皮肤文件已经丢失，请关闭软件，再重新打开软件！"));
    }
    QCOMPARE(checked(window), QStringList({"Blue"}));
    QVERIFY(settings().isEmpty());
    QVERIFY(qApp->styleSheet().isEmpty());
  }

  // A skin file that cannot be read, or one far larger than any style sheet, changes nothing: no
  // look, no settings; at start a huge one is refused with a message naming it.
  void anUnreadableSkinIsRefusedLikeAMissingOne() {
    addSkin("Locked.skn", "QWidget { color: #000003; }");
    const QString locked = m_folder->path(QStringLiteral("skins/Locked.skn"));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    if (QFile file(locked); file.open(QIODevice::ReadOnly)) QSKIP("this user reads files without read permission");
    ModalScript script;
    TFrmMain window;
    window.show();
    itemNamed(window, "Locked")->trigger();
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("对应的皮肤文件已经丢失，请关闭软件，再重新打开软件！"));
    QVERIFY(settings().isEmpty());
    QVERIFY(qApp->styleSheet().isEmpty());
  }

  void aHugeSkinIsRefusedByName() {
    addSkin("Huge.skn", "QWidget { color: #000004; }" + QByteArray(kLargestSkinFile, ' '));
    const QString huge = QDir::toNativeSeparators(m_folder->path(QStringLiteral("skins/Huge.skn")));
    const QString refusal = QStringLiteral("皮肤文件 %1 太大（超过 1 MB），未能使用。").arg(huge);
    {
      ModalScript script;
      TFrmMain window;
      window.show();
      itemNamed(window, "Huge")->trigger();
      QCOMPARE(script.boxes().size(), 1);
      QCOMPARE(script.boxes()[0].text, refusal);
      QVERIFY(settings().isEmpty());
      QVERIFY(qApp->styleSheet().isEmpty());
    }
    writeFileBytes(m_folder->settingsPath(), "[window]\r\nskined=1\r\nskinname=Huge\r\n");
    ModalScript script;
    TFrmMain window;
    window.show();
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, refusal);
    QVERIFY(qApp->styleSheet().isEmpty());
  }

  // A user's own skins, in the user's data folder, join the program's in one sorted list; where
  // both have a name, the program's file is the one used.
  void aUsersSkinsJoinTheProgramsOwn() {
    QTemporaryDir data;
    const ScopedEnvironment user("XDG_DATA_HOME", data.path());
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("chengxin/skins"))));
    writeFileBytes(data.filePath(QStringLiteral("chengxin/skins/Mine.skn")), "QWidget { color: #000005; }");
    writeFileBytes(data.filePath(QStringLiteral("chengxin/skins/Blue.skn")), "QWidget { color: #000006; }");
    addSkin("Blue.skn", "QWidget { color: #000007; }");
    addSkin("zeta.skn", "QWidget {}");
    ModalScript script;
    TFrmMain window;
    window.show();
    QCOMPARE(captions(window), QStringList({"Blue", "Mine", "zeta", "-", "系统默认"}));
    itemNamed(window, "Mine")->trigger();
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #000005; }"));
    itemNamed(window, "Blue")->trigger();
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #000007; }"));
    QVERIFY(script.boxes().isEmpty());
  }

  void twoFilesWithOneCaptionAreBothChecked() {
    addSkin("a.skn", "QWidget { color: #111111; }");
    addSkin("a.b.skn", "QWidget { color: #222222; }");
    writeFileBytes(m_folder->settingsPath(), "[window]\r\nskined=1\r\nskinname=a\r\n");
    TFrmMain window;
    window.show();
    QCOMPARE(checked(window), QStringList({"a", "a"}));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #111111; }"));
  }

  void choosingTheSkinInUseLoadsItAgain() {
    addSkin("Blue.skn", "QWidget { color: #000001; }");
    TFrmMain window;
    window.show();
    itemNamed(window, "Blue")->trigger();
    addSkin("Blue.skn", "QWidget { color: #000002; }");
    itemNamed(window, "Blue")->trigger();
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #000002; }"));
    QCOMPARE(settings(), QByteArray("[window]\r\nskinname=Blue\r\nskined=1\r\n"));
  }

  // A skin restyles every widget, but the pane keeps the font and colours the user chose.
  void thePaneKeepsItsLookUnderASkin() {
    addSkin("Ink.skn", "QWidget { background: #101010; color: #e0e0e0; } QTextEdit { background: yellow; }");
    TFrmMain window;
    window.show();
    QFont font = probe(window).redtOut->font();
    font.setPointSize(20);
    probe(window).redtOut->setFont(font);
    window.setPaneBackground(0x00C0CCD0);
    itemNamed(window, "Ink")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(probe(window).redtOut->font().pointSize(), 20);
    const QImage pane = probe(window).redtOut->viewport()->grab().toImage();
    QCOMPARE(pane.pixelColor(pane.width() / 2, pane.height() - 4), QColor(208, 204, 192));
    window.setPaneBackground(0x000000FF);
    QCoreApplication::processEvents();
    const QImage red = probe(window).redtOut->viewport()->grab().toImage();
    QCOMPARE(red.pixelColor(red.width() / 2, red.height() - 4), QColor(255, 0, 0));
  }

  void relativeUrlsResolveAgainstTheSkinFolder() {
    QCOMPARE(resolveSkinUrls(QStringLiteral("a { image: url(img/x.png); } b { image: url(\"/abs/y.png\"); }"),
                             QStringLiteral("/p/skins")),
             QStringLiteral("a { image: url(\"/p/skins/img/x.png\"); } b { image: url(\"/abs/y.png\"); }"));
    QCOMPARE(resolveSkinUrls(QStringLiteral("c { image: url(':/icons/app.png'); }"), QStringLiteral("/p")),
             QStringLiteral("c { image: url(':/icons/app.png'); }"));
  }
};

DIZOZ_TEST_MAIN(TestSkins)
#include "test_skins.moc"
