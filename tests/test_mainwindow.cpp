// The main window: its caption, tabs, menus, the picture of the selected tab, help, and a broken
// picture that is reported while the program goes on.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "ui/platform/Dialog.h"
#include "ui/platform/Modal.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

namespace {

QByteArray shownPicture(const MainWindowFixture& fixture) {
  const QColor shown = fixture.control<ImageControl>("systemPicture")->picture().pixelColor(8, 8);
  for (const auto& [name, colour] : kSystemPictureColours) {
    if (qAbs(shown.red() - colour.red()) < 12 && qAbs(shown.green() - colour.green()) < 12 &&
        qAbs(shown.blue() - colour.blue()) < 12) {
      return name;
    }
  }
  return "?";
}

void clickTab(const MainWindowFixture& fixture, int index) {
  QTabBar* bar = fixture.systemTabs()->bar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

QStringList captions(const QMenu* menu) {
  QStringList list;
  for (const QAction* action : menu->actions()) {
    list << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  return list;
}

}  // namespace

class TestMainWindow final : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindowFixture> m_fixture;

 private slots:
  void init() { m_fixture = std::make_unique<MainWindowFixture>(); }
  void cleanup() { m_fixture.reset(); }

  // What a first start shows before anything is chosen: the tabs and the first picture, an empty
  // pane, the 推背图 on its first image and a draw without cups.
  void startsWithCaptionTabsAndEmptyPane() {
    ModalScript script;
    const MainWindow& window = m_fixture->open();
    QCOMPARE(window.windowTitle(), QStringLiteral("澄心问道v2.3"));
    const QStringList tabs = {"关帝灵签", "黄大仙灵签", "观音灵签",    "妈祖灵签",
                              "诸葛神签", "金钱课",     "诸葛灵感神卦"};
    QCOMPARE(m_fixture->systemTabs()->tabCount(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) QCOMPARE(m_fixture->systemTabs()->tabCaption(i), tabs[i]);
    QCOMPARE(m_fixture->systemTabs()->tabIndex(), 0);
    QCOMPARE(shownPicture(*m_fixture), QByteArray("GUANDI"));
    QVERIFY(m_fixture->pane()->document()->isEmpty());
    QVERIFY(script.shown().isEmpty());
    int imageShown = -1;
    int cupChoiceShown = -1;
    script.drive(
        [&](QWidget& viewer) { imageShown = child<QComboBox>(viewer, "imageList")->currentIndex(); });
    m_fixture->trigger("tuiBeiAction");
    script.drive(
        [&](QWidget& dialog) { cupChoiceShown = child<QComboBox>(dialog, "cupList")->currentIndex(); });
    m_fixture->control<QPushButton>("drawButton")->click();
    QCOMPARE(imageShown, 0);
    QCOMPARE(cupChoiceShown, 0);
  }

  void layoutOfTheControls() {
    MainWindow& window = m_fixture->open(false);
    // The designed size, before the settings (here: none) replace it at show.
    QCOMPARE(clientSize(window), QSize(879, 600));
    QCOMPARE(window.pos(), QPoint(192, 107));
    window.show();
    window.resize(879, 600 + window.menuBar()->sizeHint().height());
    QCoreApplication::processEvents();
    QCOMPARE(window.centralWidget()->size(), QSize(879, 600));
    QCOMPARE(m_fixture->systemTabs()->geometry(), QRect(0, 0, 450, 600));
    QCOMPARE(m_fixture->pane()->geometry(), QRect(450, 0, 429, 600));
    auto* picture = m_fixture->control<ImageControl>("systemPicture");
    auto* draw = m_fixture->control<QPushButton>("drawButton");
    QCOMPARE(picture->geometry(), QRect(26, 66, 399, 407));
    QCOMPARE(draw->geometry(), QRect(344, 477, 83, 36));
    QCOMPARE(draw->text(), QStringLiteral("诚心求测"));
    // All seven captions fit on the strip, with room for their text.
    const QTabBar* bar = m_fixture->systemTabs()->bar();
    QVERIFY(bar->tabRect(6).right() < 450);
    for (int i = 0; i < bar->count(); ++i) {
      QVERIFY(bar->tabRect(i).width() > bar->fontMetrics().horizontalAdvance(bar->tabText(i)));
    }
    // The picture stays on the strip's face whichever tab is selected.
    clickTab(*m_fixture, 3);
    QCOMPARE(picture->parentWidget(), m_fixture->systemTabs());
    QVERIFY(picture->isVisible());
  }

  void pictureOfEachTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QByteArray>("picture");
    QTest::newRow("关帝灵签") << 0 << QByteArray("GUANDI");
    QTest::newRow("黄大仙灵签") << 1 << QByteArray("HDX");
    QTest::newRow("观音灵签") << 2 << QByteArray("GUANYIN");
    QTest::newRow("妈祖灵签") << 3 << QByteArray("MAZU");
    QTest::newRow("诸葛神签") << 4 << QByteArray("ZHUGE");
    QTest::newRow("金钱课") << 5 << QByteArray("TONGYONG");
    QTest::newRow("诸葛灵感神卦") << 6 << QByteArray("TONGYONG");
  }
  void pictureOfEachTab() {
    QFETCH(int, tab);
    QFETCH(QByteArray, picture);
    m_fixture->open();
    if (tab == 0) clickTab(*m_fixture, 1);  // so that choosing tab 0 is a change
    clickTab(*m_fixture, tab);
    QCOMPARE(m_fixture->systemTabs()->tabIndex(), tab);
    QCOMPARE(shownPicture(*m_fixture), picture);
  }

  // A tab selected by code is no choice of the user's: the picture stays; an index past the last
  // tab is refused.
  void tabSelectedByCode() {
    m_fixture->open();
    m_fixture->systemTabs()->setTabIndex(2);
    QCOMPARE(shownPicture(*m_fixture), QByteArray("GUANDI"));
    m_fixture->systemTabs()->setTabIndex(7);  // refused: there is no eighth tab
    QCOMPARE(m_fixture->systemTabs()->tabIndex(), 2);
  }

  void brokenPictureIsReportedAndTheProgramGoesOn() {
    m_fixture.reset();  // one fixture at a time: each puts its store and folder in place
    m_fixture = std::make_unique<MainWindowFixture>(systemPictureStore("HDX"));
    ModalScript script;
    m_fixture->open();
    clickTab(*m_fixture, 1);
    QCOMPARE(script.boxes().size(), 1);
    QVERIFY(script.boxes()[0].text.startsWith(QStringLiteral("JPEG error #")));
    QVERIFY(script.boxes()[0].text.endsWith(u'.'));
    QCOMPARE(script.boxes()[0].icon, BoxIcon::Error);
    QCOMPARE(shownPicture(*m_fixture), QByteArray("GUANDI"));  // what was shown stays
    clickTab(*m_fixture, 2);
    QCOMPARE(shownPicture(*m_fixture), QByteArray("GUANYIN"));
  }

  void mainMenuInOrder() {
    const MainWindow& window = m_fixture->open();
    QStringList top;
    for (const QAction* action : window.menuBar()->actions()) top << action->text();
    QCOMPARE(top, QStringList({"民间预言", "选项(&O)", "帮助"}));
    const auto* prophecies = m_fixture->control<QMenu>("prophecyMenu");
    QCOMPARE(captions(prophecies),
             QStringList({"李淳风－推背图", "-", "乾坤万年歌", "黄檗禅师诗", "刘伯温－烧饼歌",
                          "邵康节－梅花诗", "透天玄机", "诸葛亮－马前课", "古代杂占", "-", "文本设置"}));
    QCOMPARE(captions(m_fixture->control<QMenu>("textSettingsMenu")),
             QStringList({"默认值", "字体", "背景色"}));
    QCOMPARE(captions(m_fixture->control<QMenu>("optionsMenu")),
             QStringList({"界面风格", "-", "简体中文", "繁體中文（香港）", "繁體中文（台灣）"}));
    QCOMPARE(captions(m_fixture->control<QMenu>("helpMenu")), QStringList({"软件帮助"}));
  }

  void paneMenuInOrder() {
    m_fixture->open();
    QCOMPARE(captions(m_fixture->control<QMenu>("paneMenu")),
             QStringList({"撤销", "-", "复制", "粘贴", "剪切", "删除", "全选", "-", "设置选中文字", "-",
                          "导入文件", "另存为", "打印"}));
    for (const char* glyphed : {"selectionFontAction", "importAction", "saveAsAction", "printAction"}) {
      const QAction* item = m_fixture->control<QAction>(glyphed);
      QVERIFY(!item->icon().pixmap(16, 16).isNull());
      QVERIFY(item->shortcut().isEmpty());
    }
  }

  void helpWithoutDocumentDoesNothing() {
    ModalScript script;
    m_fixture->open();
    QVERIFY(!QFile::exists(m_fixture->path("dat/help.chm")));
    m_fixture->trigger("helpAction");
    QVERIFY(script.shown().isEmpty());
  }

  // Without a CHM viewer the help's HTML pages open in the browser; with neither, a box says
  // what to install.
  void helpFallsBackToItsPages_data() {
    QTest::addColumn<bool>("pagesOpen");
    QTest::newRow("a browser") << true;
    QTest::newRow("no viewer at all") << false;
  }
  void helpFallsBackToItsPages() {
    QFETCH(bool, pagesOpen);
    ModalScript script;
    script.viewers([&](const QString& path) { return pagesOpen && path.endsWith(QStringLiteral(".html")); });
    m_fixture->open();
    QVERIFY(QDir(m_fixture->path("dat")).mkpath(QStringLiteral("help")));
    writeFileBytes(m_fixture->path("dat/help.chm"), "ITSF");
    writeFileBytes(m_fixture->path("dat/help/index.html"), "<html></html>");
    m_fixture->trigger("helpAction");
    QCOMPARE(script.shown().size(), 3 - int(pagesOpen));
    QCOMPARE(script.shown()[0].text, m_fixture->path("dat/help.chm"));
    QCOMPARE(script.shown()[1].text, m_fixture->path("dat/help/index.html"));
    if (!pagesOpen) {
      QCOMPARE(script.shown()[2].kind, ModalEvent::Kind::Box);
      QCOMPARE(script.shown()[2].text,
               QStringLiteral("无法打开帮助：请安装 CHM 阅读器（Debian 软件包 xchm）或网页浏览器。"));
    }
  }

  // The help document lies in the program folder's dat/, the running executable's folder.
  void helpOpensTheDocument() {
    ModalScript script;
    m_fixture->open();
    writeFileBytes(m_fixture->path("dat/help.chm"), "");
    m_fixture->trigger("helpAction");
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.shown()[0].kind, ModalEvent::Kind::Document);
    QCOMPARE(script.shown()[0].text, m_fixture->folder().programFolder() + "dat/help.chm");
  }
};

DIZOZ_TEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
