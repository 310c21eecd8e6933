// Settings that survive a restart: what a first start shows, what a close writes, and how the
// stored values come back, including the values the window must not take as they stand.

#include "TestMain.h"
#include "TestSupport.h"
#include "core/content/ContentStore.h"
#include "core/platform/AppPath.h"
#include "core/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Modal.h"
#include "core/platform/Script.h"
#include "ui/shell/MainWindowProbe.h"
#include "core/shell/Placement.h"
#include "ui/shell/MainWindow.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QScreen>
#include <QScopeGuard>
#include <QPushButton>
#include <QTextEdit>
#include <QAction>
#include <QMenu>

namespace {

// Each system's picture is as wide as its place in this list plus 10, so the width tells which is shown.
const char* const kPictureItems[] = {"GUANDI", "HDX", "GUANYIN", "MAZU", "ZHUGE", "TONGYONG"};

ContentStore pictureStore() {
  std::map<QByteArray, QByteArray> items;
  for (int i = 0; i < 6; ++i) items[kPictureItems[i]] = flatJpeg(10 + i, 8);
  return ContentStore(std::move(items), {});
}

}  // namespace

class TestSettings final : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ProgramFolder> m_folder;
  ContentStore m_store = pictureStore();
  std::unique_ptr<ScopedContentStore> m_scope;

  QString settingsPath() const { return m_folder->settingsPath(); }
  QByteArray settings() const { return m_folder->settings(); }
  void writeSettings(const QByteArray& bytes) { writeFileBytes(settingsPath(), bytes); }

 private slots:
  void initTestCase() { m_scope = std::make_unique<ScopedContentStore>(m_store); }
  void cleanupTestCase() { m_scope.reset(); }
  // Every test starts from an empty program folder with its dat/ folder.
  void init() { m_folder = std::make_unique<ProgramFolder>(); }
  void cleanup() { m_folder.reset(); }

  void firstStartUsesTheDefaultsAndTheFirstCloseWritesThemInOrder() {
    {
      TFrmMain window;
      window.show();
      QCOMPARE(window.pos(), QPoint(10, 10));
      QCOMPARE(window.clientWidth(), 600);
      QCOMPARE(window.clientHeight(), 600);
      QCOMPARE(probe(window).redtOut->font().family(), QStringLiteral("宋体"));
      QCOMPARE(probe(window).redtOut->font().pointSize(), 12);
      QCOMPARE(window.paneBackground(), 0xFFFFFF);
      QCOMPARE(probe(window).tabQian->tabIndex(), 0);
      QVERIFY(!probe(window).skinData.active());
      QVERIFY(!QFile::exists(settingsPath()));  // opening the settings does not touch the file
      window.close();
    }
    QCOMPARE(settings(), QByteArray("[window]\r\nleft=10\r\ntop=10\r\nwidth=600\r\nheight=600\r\nstate=0\r\n"
                                    "[text]\r\nname=\xcb\xce\xcc\xe5\r\nsize=12\r\nbkcolor=16777215\r\n"
                                    "[qian]\r\nsel=0\r\n"));
  }

  // One close writes every key in one replacement; a restart without changes gives the file back
  // byte for byte.
  void aRestartWithoutChangesWritesTheSameBytes() {
    for (int run = 0; run < 2; ++run) {
      TFrmMain window;
      window.show();
      window.close();
    }
    QCOMPARE(settings(), QByteArray("[window]\r\nleft=10\r\ntop=10\r\nwidth=600\r\nheight=600\r\nstate=0\r\n"
                                    "[text]\r\nname=\xcb\xce\xcc\xe5\r\nsize=12\r\nbkcolor=16777215\r\n"
                                    "[qian]\r\nsel=0\r\n"));
  }

  // 繁體中文 under 选项: the window's words follow at once and the choice is remembered under a
  // key of its own; a reading already in the pane stays as it is; an unknown value is 简体中文.
  void theScriptChoiceIsShownAndRemembered() {
    const auto simplifiedAgain = qScopeGuard([] { setCurrentScript(TextScript::Simplified); });
    {
      TFrmMain window;
      window.show();
      probe(window).redtOut->setPlainText(QStringLiteral("签诗"));
      const QList<QAction*> items = probe(window).menuOption->actions();
      QAction* taiwan = items.back();
      QCOMPARE(taiwan->text(), QStringLiteral("繁體中文（台灣）"));
      taiwan->trigger();
      QVERIFY(taiwan->isChecked());
      QCOMPARE(probe(window).tabQian->tabCaption(0), QStringLiteral("關帝靈籤"));
      QCOMPARE(probe(window).btoCe->text(), QStringLiteral("誠心求測"));
      QCOMPARE(probe(window).menuOption->title(), QStringLiteral("選項(&O)"));
      QCOMPARE(items[2]->text(), QStringLiteral("简体中文"));  // each choice in its own script
      QCOMPARE(probe(window).redtOut->toPlainText(), QStringLiteral("签诗"));
      QCOMPARE(settings(), QByteArray("[text]\r\nscript=2\r\n"));
      window.close();
    }
    QVERIFY(settings().startsWith("[text]\r\nscript=2\r\nname="));
    {
      TFrmMain again;
      again.show();
      QCOMPARE(probe(again).tabQian->tabCaption(1), QStringLiteral("黃大仙靈籤"));
      QVERIFY(probe(again).menuOption->actions().back()->isChecked());
      again.close();
    }
    writeSettings(settings().replace("script=2", "script=7"));
    TFrmMain unknown;
    unknown.show();
    QCOMPARE(probe(unknown).tabQian->tabCaption(0), QStringLiteral("关帝灵签"));
    QVERIFY(probe(unknown).menuOption->actions()[2]->isChecked());
  }

  void storedValuesComeBack() {
    writeSettings("[window]\r\nleft=50\r\ntop=-30\r\nwidth=700\r\nheight=500\r\n[text]\r\n"
                  "name=Noto Serif CJK SC\r\nsize=abc\r\nbkcolor=$FF\r\n[qian]\r\nsel=3\r\n");
    TFrmMain window;
    window.show();
    QCOMPARE(window.pos(), QPoint(50, 0));  // the title bar was above every screen
    QCOMPARE(window.clientWidth(), 700);
    QCOMPARE(window.clientHeight(), 500);
    QCOMPARE(probe(window).redtOut->font().family(), QStringLiteral("Noto Serif CJK SC"));
    QCOMPARE(probe(window).redtOut->font().pointSize(), 12);  // not a number: the default
    QCOMPARE(window.paneBackground(), 255);
    QCOMPARE(probe(window).redtOut->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(probe(window).tabQian->tabIndex(), 3);
    QCOMPARE(probe(window).imgQian->picture().width(), 13);  // the restored tab's picture, MAZU
  }

  // Values the window could not show as they stand still go back to the file unchanged.
  void systemColourAndNarrowWindowSurviveARestart() {
    writeSettings("[window]\r\nwidth=300\r\n[text]\r\nbkcolor=-16777211\r\n");
    {
      TFrmMain window;
      window.show();
      QCOMPARE(window.clientWidth(), 300);
      window.close();
    }
    QVERIFY(settings().contains("width=300\r\n"));
    QVERIFY(settings().contains("bkcolor=-16777211\r\n"));
  }

  void closeBeforeShowWritesNothing() {
    {
      TFrmMain window;
      window.close();
    }
    QVERIFY(!QFile::exists(settingsPath()));
  }

  // Sizes and positions the screens cannot show come back within reach; the test screen is the
  // offscreen platform's one screen.
  void unreachableGeometryIsBroughtBack_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("client");
    QTest::newRow("partly off, applied as it stands") << QByteArray("left=-20\r\ntop=-15\r\nwidth=300\r\nheight=200")
                                                      << QPoint(-20, -15) << QSize(300, 200);
    QTest::newRow("right of every screen") << QByteArray("left=5000\r\ntop=40\r\nwidth=300\r\nheight=200")
                                           << QPoint(-1, 40) << QSize(300, 200);
    QTest::newRow("below every screen") << QByteArray("left=40\r\ntop=3000\r\nwidth=300\r\nheight=200")
                                        << QPoint(40, -1) << QSize(300, 200);
    QTest::newRow("negative size") << QByteArray("left=40\r\ntop=40\r\nwidth=-5\r\nheight=-5")
                                   << QPoint(40, 40) << QSize(kSmallestClientWidth, kSmallestClientHeight);
    QTest::newRow("larger than the desktop") << QByteArray("left=0\r\ntop=0\r\nwidth=100000\r\nheight=100000")
                                             << QPoint(0, 0) << QSize(-1, -1);
  }
  void unreachableGeometryIsBroughtBack() {
    QFETCH(QByteArray, stored);
    QFETCH(QPoint, position);
    QFETCH(QSize, client);
    writeSettings("[window]\r\n" + stored + "\r\n");
    TFrmMain window;
    window.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    // -1: anywhere that keeps the whole title bar on the screen.
    if (position.x() >= 0) QCOMPARE(window.pos().x(), position.x());
    if (position.y() >= 0) QCOMPARE(window.pos().y(), position.y());
    QVERIFY(screen.contains(QRect(frame.topLeft(), QSize(std::min(frame.width(), screen.width()), kTitleBarHeight))) ||
            position == QPoint(-20, -15));
    if (client.width() >= 0) {
      QCOMPARE(QSize(window.clientWidth(), window.clientHeight()), client);
    } else {
      QVERIFY(frame.width() <= screen.width() && frame.height() <= screen.height());
      QVERIFY(window.clientWidth() >= kSmallestClientWidth && window.clientHeight() >= kSmallestClientHeight);
    }
    window.close();
    const QByteArray written = settings();
    QVERIFY(written.contains("width=" + QByteArray::number(window.clientWidth()) + "\r\n"));
  }

  void closeRoundTripsTheWindow() {
    {
      TFrmMain window;
      window.show();
      window.move(120, 80);
      window.setClientSize(720, 460);
      probe(window).tabQian->setTabIndex(6);
      window.setPaneBackground(0x00C0CCD0);
      window.close();
    }
    TFrmMain again;
    again.show();
    QCOMPARE(again.pos(), QPoint(120, 80));
    QCOMPARE(again.clientWidth(), 720);
    QCOMPARE(again.clientHeight(), 460);
    QCOMPARE(probe(again).tabQian->tabIndex(), 6);
    QCOMPARE(again.paneBackground(), 0x00C0CCD0);
  }

  void maximisedCloseKeepsTheNormalGeometry() {
    const QByteArray before("[window]\r\nleft=40\r\ntop=30\r\nwidth=640\r\nheight=480\r\nstate=0\r\n");
    writeSettings(before);
    {
      TFrmMain window;
      window.show();
      window.setWindowState(Qt::WindowMaximized);
      window.close();
    }
    QVERIFY(settings().startsWith("[window]\r\nleft=40\r\ntop=30\r\nwidth=640\r\nheight=480\r\nstate=2\r\n"));
    TFrmMain again;
    again.show();
    QVERIFY(again.windowState() & Qt::WindowMaximized);
    again.setWindowState(Qt::WindowNoState);
    QCOMPARE(again.pos(), QPoint(40, 30));
    QCOMPARE(again.clientWidth(), 640);
    QCOMPARE(again.clientHeight(), 480);
  }

  void valuesTheWindowMustNotTake_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("tab");
    QTest::newRow("state outside 0..2") << QByteArray("[window]\r\nstate=7\r\n") << 0;
    QTest::newRow("negative tab") << QByteArray("[qian]\r\nsel=-3\r\n") << 0;
    QTest::newRow("tab past the last") << QByteArray("[qian]\r\nsel=9\r\n") << 0;
    QTest::newRow("last tab") << QByteArray("[qian]\r\nsel=6\r\n") << 6;
  }
  void valuesTheWindowMustNotTake() {
    QFETCH(QByteArray, file);
    QFETCH(int, tab);
    writeSettings(file);
    TFrmMain window;
    window.show();
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QCOMPARE(probe(window).tabQian->tabIndex(), tab);
  }

  // A refused write is reported with the file's full name, and the window still closes.
  void failedWriteAtCloseIsReportedAndTheWindowCloses() {
    QVERIFY(QDir(m_folder->path(QStringLiteral("dat"))).removeRecursively());
    ModalScript script;
    TFrmMain window;
    window.show();
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("Unable to write to %1.").arg(settingsPath()));
    QVERIFY(!QFile::exists(settingsPath()));
  }

  void coloursInTheStoredLayout() {
    QCOMPARE(colorFromTColor(0x00C0CCD0), QColor(208, 204, 192));
    QCOMPARE(tColorFromColor(QColor(208, 204, 192)), 0x00C0CCD0);
    QCOMPARE(colorFromTColor(255), QColor(255, 0, 0));
  }
};

DIZOZ_TEST_MAIN(TestSettings)
#include "test_settings.moc"
