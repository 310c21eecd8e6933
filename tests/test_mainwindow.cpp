// The main window: its caption, tabs, menus, the picture of the selected tab, help, and a broken
// picture that is reported while the program goes on.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "ui/platform/Dialog.h"
#include "ui/platform/Modal.h"
#include "ui/shell/HelpWindow.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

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

// The contents' entries, two spaces before each heading of a page.
QStringList topicTitles(const QTreeWidget* contents) {
  QStringList titles;
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(contents)); *it; ++it) {
    titles << ((*it)->parent() ? QStringLiteral("  ") : QString()) + (*it)->text(0);
  }
  return titles;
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

  // Two small pages in dat/help/: the first with two headings, linking the second.
  void writeHelpPages() const {
    QVERIFY(QDir(m_fixture->path("dat")).mkpath(QStringLiteral("help")));
    writeFileBytes(m_fixture->path("dat/help/index.html"),
                   "<html><head><meta charset=\"utf-8\"><title>帮助 — 首页</title></head><body>"
                   "<h1>欢迎使用</h1><h2 id=\"read\">阅读</h2><p>先读签诗。</p><h2 id=\"save\">保存</h2>"
                   "<p><a href=\"cups.html\">掷杯</a></p></body></html>");
    writeFileBytes(m_fixture->path("dat/help/cups.html"),
                   "<html><head><meta charset=\"utf-8\"><title>帮助 — 掷杯</title></head><body>"
                   "<h1>掷杯</h1><p>三种杯象</p></body></html>");
  }

  // The main window on those pages, with no viewer for the help document: the help window opens.
  void openHelpWithoutViewer(ModalScript& script) const {
    script.viewers([](const QString&) { return false; });
    m_fixture->open();
    writeFileBytes(m_fixture->path("dat/help.chm"), "ITSF");
    writeHelpPages();
    m_fixture->trigger("helpAction");
  }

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
    QCOMPARE(top, QStringList({"民间预言", "查阅", "选项(&O)", "帮助"}));
    const auto* prophecies = m_fixture->control<QMenu>("prophecyMenu");
    QCOMPARE(captions(prophecies),
             QStringList({"李淳风－推背图", "-", "乾坤万年歌", "黄檗禅师诗", "刘伯温－烧饼歌",
                          "邵康节－梅花诗", "透天玄机", "诸葛亮－马前课", "古代杂占", "-", "文本设置"}));
    QCOMPARE(captions(m_fixture->control<QMenu>("textSettingsMenu")),
             QStringList({"默认值", "字体", "背景色"}));
    QCOMPARE(captions(m_fixture->control<QMenu>("lookupMenu")),
             QStringList({"求签记录", "查签", "全文搜索", "-", "记下每次求签"}));
    QCOMPARE(captions(m_fixture->control<QMenu>("optionsMenu")),
             QStringList({"界面风格", "-", "简体中文", "繁體中文（香港）", "繁體中文（台灣）", "-", "声音"}));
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

  // Without a viewer for the help document its pages open in the program's own help window, no
  // browser needed; only when the pages are missing too does a box say what to install.
  void helpFallsBackToItsOwnWindow_data() {
    QTest::addColumn<bool>("chmViewer");
    QTest::addColumn<bool>("pages");
    QTest::addColumn<bool>("helpWindow");
    QTest::addColumn<QString>("box");
    QTest::newRow("a CHM viewer") << true << true << false << QString();
    QTest::newRow("no viewer") << false << true << true << QString();
    QTest::newRow("no viewer, no pages")
        << false << false << false
        << QStringLiteral("无法打开帮助：请安装 CHM 阅读器（Debian 软件包 xchm）。");
  }
  void helpFallsBackToItsOwnWindow() {
    QFETCH(bool, chmViewer);
    QFETCH(bool, pages);
    QFETCH(bool, helpWindow);
    QFETCH(QString, box);
    ModalScript script;
    script.viewers([&](const QString&) { return chmViewer; });
    m_fixture->open();
    writeFileBytes(m_fixture->path("dat/help.chm"), "ITSF");
    if (pages) writeHelpPages();
    m_fixture->trigger("helpAction");
    QCOMPARE(script.shown()[0].kind, ModalEvent::Kind::Document);
    QCOMPARE(script.shown()[0].text, m_fixture->path("dat/help.chm"));
    const auto* window = m_fixture->window().findChild<HelpWindow*>();
    QCOMPARE(window && window->isVisible(), helpWindow);
    QCOMPARE(script.shown().size(), box.isEmpty() ? 1 : 2);
    if (!box.isEmpty()) QCOMPARE(script.shown()[1].text, box);
  }

  // The help window lists the pages' headings; an entry opens its page at its heading, and the
  // entry of the page shown is the current one.
  void theHelpWindowShowsPagesAndContents() {
    ModalScript script;
    openHelpWithoutViewer(script);
    auto* contents = m_fixture->control<QTreeWidget>("helpContents");
    auto* pages = m_fixture->control<QTextBrowser>("helpPages");
    QCOMPARE(topicTitles(contents), QStringList({"欢迎使用", "  阅读", "  保存", "掷杯"}));
    QCOMPARE(pages->documentTitle(), QStringLiteral("帮助 — 首页"));
    QCOMPARE(contents->currentItem()->text(0), QStringLiteral("欢迎使用"));
    QTreeWidgetItem* cups = contents->topLevelItem(1);
    emit contents->itemClicked(cups, 0);
    QCOMPARE(pages->source().fileName(), QStringLiteral("cups.html"));
    QVERIFY(pages->toPlainText().contains(QStringLiteral("三种杯象")));
    QCOMPARE(contents->currentItem()->text(0), cups->text(0));
    emit contents->itemClicked(contents->topLevelItem(0)->child(1), 0);
    QCOMPARE(pages->source().fileName(), QStringLiteral("index.html"));
    QCOMPARE(pages->source().fragment(), QStringLiteral("save"));
    QCOMPARE(contents->currentItem()->text(0), QStringLiteral("保存"));
    QVERIFY(!m_fixture->control<QAction>("helpForwardAction")->isEnabled());
    m_fixture->trigger("helpBackAction");
    QCOMPARE(pages->source().fileName(), QStringLiteral("cups.html"));
    QVERIFY(m_fixture->control<QAction>("helpForwardAction")->isEnabled());
    m_fixture->trigger("helpHomeAction");
    QCOMPARE(pages->source().fileName(), QStringLiteral("index.html"));
    m_fixture->trigger("helpAction");  // the same window again, not a second one
    QCOMPARE(m_fixture->window().findChildren<HelpWindow*>().size(), 1);
  }

  // The pages, the contents and the window's own words in the script chosen, also when it is
  // chosen while the help is open.
  void theHelpWindowShowsTheScript() {
    ModalScript script;
    openHelpWithoutViewer(script);
    auto* contents = m_fixture->control<QTreeWidget>("helpContents");
    auto* pages = m_fixture->control<QTextBrowser>("helpPages");
    m_fixture->trigger("hongKongAction");
    QCOMPARE(topicTitles(contents),
             QStringList({"歡迎使用", "  閲讀", "  儲存", "擲杯"}));  // Hong Kong saves as 儲存
    QVERIFY(pages->toPlainText().contains(QStringLiteral("歡迎使用")));
    QCOMPARE(m_fixture->control<HelpWindow>("helpWindow")->windowTitle(), QStringLiteral("澄心問道 説明"));
    QCOMPARE(m_fixture->control<QAction>("helpBackAction")->text(), QStringLiteral("後退"));
    m_fixture->trigger("simplifiedAction");
    QCOMPARE(topicTitles(contents), QStringList({"欢迎使用", "  阅读", "  保存", "掷杯"}));
    QCOMPARE(m_fixture->control<HelpWindow>("helpWindow")->windowTitle(), QStringLiteral("澄心问道 帮助"));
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
