// The main window: its caption, tabs, menus, the picture of the selected tab, help, and a broken
// picture that is reported while the program goes on.

#include "TestMain.h"
#include "TestSupport.h"
#include "core/content/ContentStore.h"
#include "core/platform/AppPath.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Modal.h"
#include "ui/shell/MainWindowProbe.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// A picture of one flat colour, so the picture shown tells which item was loaded.
const QList<QPair<QByteArray, QColor>> kPictureColours = {
    {"GUANDI", QColor(220, 20, 20)},  {"HDX", QColor(20, 220, 20)},
    {"GUANYIN", QColor(20, 20, 220)}, {"MAZU", QColor(220, 220, 20)},
    {"ZHUGE", QColor(20, 220, 220)},  {"TONGYONG", QColor(220, 20, 220)},
};

ContentStore pictureStore(const QByteArray& broken = {}) {
  std::map<QByteArray, QByteArray> items;
  for (const auto& [name, colour] : kPictureColours) {
    items[name] = name == broken ? QByteArray("broken") : flatJpeg(16, 16, colour);
  }
  return ContentStore(std::move(items), {});
}

QByteArray shownPicture(TFrmMain& window) {
  const QColor shown = probe(window).imgQian->picture().pixelColor(8, 8);
  for (const auto& [name, colour] : kPictureColours) {
    if (qAbs(shown.red() - colour.red()) < 12 && qAbs(shown.green() - colour.green()) < 12 &&
        qAbs(shown.blue() - colour.blue()) < 12) {
      return name;
    }
  }
  return "?";
}

void clickTab(TFrmMain& window, int index) {
  QTabBar* bar = probe(window).tabQian->bar();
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
  QTemporaryDir m_folder;
  std::unique_ptr<ScopedExecutablePath> m_executable;

  std::unique_ptr<TFrmMain> openWindow() {
    auto window = std::make_unique<TFrmMain>();
    window->show();
    return window;
  }

 private slots:
  void initTestCase() {
    QVERIFY(m_folder.isValid());
    m_executable = std::make_unique<ScopedExecutablePath>(m_folder.filePath(QStringLiteral("chengxin")));
  }

  void startsWithCaptionTabsEmptyPaneAndAppPath() {
    const ContentStore store = pictureStore();
    ScopedContentStore scope(store);
    ModalScript script;
    const auto window = openWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("澄心问道v2.3"));
    QCOMPARE(window->appPath, m_folder.path() + u'/');
    const QStringList tabs = {"关帝灵签", "黄大仙灵签", "观音灵签", "妈祖灵签",
                              "诸葛神签", "金钱课", "诸葛灵感神卦"};
    QCOMPARE(probe(*window).tabQian->tabCount(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) QCOMPARE(probe(*window).tabQian->tabCaption(i), tabs[i]);
    QCOMPARE(probe(*window).tabQian->tabIndex(), 0);
    QCOMPARE(shownPicture(*window), QByteArray("GUANDI"));
    QVERIFY(probe(*window).redtOut->document()->isEmpty());
    QCOMPARE(window->xiangIndex, 0);
    QCOMPARE(window->beiSel, 0);
    QVERIFY(script.shown().isEmpty());
  }

  void layoutOfTheControls() {
    const ContentStore store = pictureStore();
    ScopedContentStore scope(store);
    auto window = std::make_unique<TFrmMain>();
    // The designed size, before the settings (here: none) replace it at show.
    QCOMPARE(window->clientWidth(), 879);
    QCOMPARE(window->clientHeight(), 600);
    QCOMPARE(window->pos(), QPoint(192, 107));
    window->show();
    window->setClientSize(879, 600);
    QCoreApplication::processEvents();
    QCOMPARE(window->centralWidget()->size(), QSize(879, 600));
    QCOMPARE(probe(*window).tabQian->geometry(), QRect(0, 0, 450, 600));
    QCOMPARE(probe(*window).redtOut->geometry(), QRect(450, 0, 429, 600));
    QCOMPARE(probe(*window).imgQian->geometry(), QRect(26, 66, 399, 407));
    QCOMPARE(probe(*window).btoCe->geometry(), QRect(344, 477, 83, 36));
    QCOMPARE(probe(*window).btoCe->text(), QStringLiteral("诚心求测"));
    // All seven captions fit on the strip, with room for their text.
    const QTabBar* bar = probe(*window).tabQian->bar();
    QVERIFY(bar->tabRect(6).right() < 450);
    for (int i = 0; i < bar->count(); ++i) {
      QVERIFY(bar->tabRect(i).width() > bar->fontMetrics().horizontalAdvance(bar->tabText(i)));
    }
    // The picture stays on the strip's face whichever tab is selected.
    clickTab(*window, 3);
    QCOMPARE(probe(*window).imgQian->parentWidget(), probe(*window).tabQian);
    QVERIFY(probe(*window).imgQian->isVisible());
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
    const ContentStore store = pictureStore();
    ScopedContentStore scope(store);
    const auto window = openWindow();
    if (tab == 0) clickTab(*window, 1);  // so that choosing tab 0 is a change
    clickTab(*window, tab);
    QCOMPARE(probe(*window).tabQian->tabIndex(), tab);
    QCOMPARE(shownPicture(*window), picture);
  }

  // A tab selected by code fires no change event; LoadQianPicture then shows that tab's own picture.
  void tabSelectedByCode() {
    const ContentStore store = pictureStore();
    ScopedContentStore scope(store);
    const auto window = openWindow();
    probe(*window).tabQian->setTabIndex(2);
    QCOMPARE(shownPicture(*window), QByteArray("GUANDI"));
    window->loadQianPicture();
    QCOMPARE(shownPicture(*window), QByteArray("GUANYIN"));
    probe(*window).tabQian->setTabIndex(7);  // refused: there is no eighth tab
    QCOMPARE(probe(*window).tabQian->tabIndex(), 2);
  }

  void brokenPictureIsReportedAndTheProgramGoesOn() {
    const ContentStore store = pictureStore("HDX");
    ScopedContentStore scope(store);
    ModalScript script;
    const auto window = openWindow();
    clickTab(*window, 1);
    QCOMPARE(script.boxes().size(), 1);
    QVERIFY(script.boxes()[0].text.startsWith(QStringLiteral("JPEG error #")));
    QVERIFY(script.boxes()[0].text.endsWith(u'.'));
    QCOMPARE(script.boxes()[0].icon, BoxIcon::Error);
    QCOMPARE(shownPicture(*window), QByteArray("GUANDI"));  // what was shown stays
    clickTab(*window, 2);
    QCOMPARE(shownPicture(*window), QByteArray("GUANYIN"));
  }

  void mainMenuInOrder() {
    const ContentStore store = pictureStore();
    ScopedContentStore scope(store);
    const auto window = openWindow();
    QStringList top;
    for (const QAction* action : probe(*window).mainMenu1->actions()) top << action->text();
    QCOMPARE(top, QStringList({"民间预言", "选项(&O)", "帮助"}));
    QCOMPARE(captions(probe(*window).menuYuYan),
             QStringList({"李淳风－推背图", "-", "乾坤万年歌", "黄檗禅师诗", "刘伯温－烧饼歌",
                          "邵康节－梅花诗", "透天玄机", "诸葛亮－马前课", "古代杂占", "-", "文本设置"}));
    QCOMPARE(captions(probe(*window).n10), QStringList({"默认值", "字体", "背景色"}));
    QCOMPARE(captions(probe(*window).menuOption),
             QStringList({"界面风格", "-", "简体中文", "繁體中文（香港）", "繁體中文（台灣）"}));
    QCOMPARE(captions(probe(*window).menuHelp), QStringList({"软件帮助"}));
    QCOMPARE(probe(*window).n9, probe(*window).menuYuYan->actions()[8]);  // 古代杂占 stands before the separator
    QVERIFY(probe(*window).menuYuYan->actions()[9]->isSeparator());
  }

  void paneMenuInOrder() {
    const ContentStore store = pictureStore();
    ScopedContentStore scope(store);
    const auto window = openWindow();
    QCOMPARE(captions(probe(*window).popRdt),
             QStringList({"撤销", "-", "复制", "粘贴", "剪切", "删除", "全选", "-", "设置选中文字",
                          "-", "导入文件", "另存为", "打印"}));
    for (const QAction* glyphed : {probe(*window).rlySetFont, probe(*window).rlyimport, probe(*window).rlysaveAs,
                                   probe(*window).rlyprint}) {
      QVERIFY(!glyphed->icon().pixmap(16, 16).isNull());
      QVERIFY(glyphed->shortcut().isEmpty());
    }
  }

  void helpWithoutDocumentDoesNothing() {
    const ContentStore store = pictureStore();
    ScopedContentStore scope(store);
    ModalScript script;
    const auto window = openWindow();
    QVERIFY(!QFile::exists(window->appPath + "dat/help.chm"));
    probe(*window).menuHHelp->trigger();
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
    const ContentStore store = pictureStore();
    ScopedContentStore scope(store);
    ModalScript script;
    script.viewers([&](const QString& path) { return pagesOpen && path.endsWith(QStringLiteral(".html")); });
    const auto window = openWindow();
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("dat/help")));
    writeFileBytes(window->appPath + "dat/help.chm", "ITSF");
    writeFileBytes(window->appPath + "dat/help/index.html", "<html></html>");
    probe(*window).menuHHelp->trigger();
    QCOMPARE(script.shown().size(), 3 - int(pagesOpen));
    QCOMPARE(script.shown()[0].text, window->appPath + "dat/help.chm");
    QCOMPARE(script.shown()[1].text, window->appPath + "dat/help/index.html");
    if (!pagesOpen) {
      QCOMPARE(script.shown()[2].kind, ModalEvent::Kind::Box);
      QCOMPARE(script.shown()[2].text, QStringLiteral("无法打开帮助：请安装 CHM 阅读器（Debian 软件包 xchm）或网页浏览器。"));
    }
    QVERIFY(QFile::remove(window->appPath + "dat/help.chm"));
    QVERIFY(QDir(window->appPath + "dat/help").removeRecursively());
  }

  void helpOpensTheDocument() {
    const ContentStore store = pictureStore();
    ScopedContentStore scope(store);
    ModalScript script;
    const auto window = openWindow();
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("dat")));
    QFile help(window->appPath + "dat/help.chm");
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    probe(*window).menuHHelp->trigger();
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.shown()[0].kind, ModalEvent::Kind::Document);
    QCOMPARE(script.shown()[0].text, window->appPath + "dat/help.chm");
    QVERIFY(help.remove());
  }
};

DIZOZ_TEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
