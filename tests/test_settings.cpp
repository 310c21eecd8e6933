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
  for (int i = 0; i < 6; ++i) items[kPictureItems[i]] = FlatJpeg(10 + i, 8);
  return ContentStore(std::move(items), {});
}

}  // namespace

class TestSettings final : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ProgramFolder> folder_;
  ContentStore store_ = pictureStore();
  std::unique_ptr<ScopedContentStore> scope_;

  QString settingsPath() const { return folder_->SettingsPath(); }
  QByteArray settings() const { return folder_->Settings(); }
  void writeSettings(const QByteArray& bytes) { WriteFileBytes(settingsPath(), bytes); }

 private slots:
  void initTestCase() { scope_ = std::make_unique<ScopedContentStore>(store_); }
  void cleanupTestCase() { scope_.reset(); }
  // Every test starts from an empty program folder with its dat/ folder.
  void init() { folder_ = std::make_unique<ProgramFolder>(); }
  void cleanup() { folder_.reset(); }

  void firstStartUsesTheDefaultsAndTheFirstCloseWritesThemInOrder() {
    {
      TFrmMain window;
      window.show();
      QCOMPARE(window.pos(), QPoint(10, 10));
      QCOMPARE(window.ClientWidth(), 600);
      QCOMPARE(window.ClientHeight(), 600);
      QCOMPARE(Probe(window).RedtOut->font().family(), QStringLiteral("宋体"));
      QCOMPARE(Probe(window).RedtOut->font().pointSize(), 12);
      QCOMPARE(window.PaneBackground(), 0xFFFFFF);
      QCOMPARE(Probe(window).TabQian->TabIndex(), 0);
      QVERIFY(!Probe(window).SkinData.Active());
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
    const auto simplifiedAgain = qScopeGuard([] { SetCurrentScript(TextScript::Simplified); });
    {
      TFrmMain window;
      window.show();
      Probe(window).RedtOut->setPlainText(QStringLiteral("签诗"));
      const QList<QAction*> items = Probe(window).menuOption->actions();
      QAction* taiwan = items.back();
      QCOMPARE(taiwan->text(), QStringLiteral("繁體中文（台灣）"));
      taiwan->trigger();
      QVERIFY(taiwan->isChecked());
      QCOMPARE(Probe(window).TabQian->TabCaption(0), QStringLiteral("關帝靈籤"));
      QCOMPARE(Probe(window).BtoCe->text(), QStringLiteral("誠心求測"));
      QCOMPARE(Probe(window).menuOption->title(), QStringLiteral("選項(&O)"));
      QCOMPARE(items[2]->text(), QStringLiteral("简体中文"));  // each choice in its own script
      QCOMPARE(Probe(window).RedtOut->toPlainText(), QStringLiteral("签诗"));
      QCOMPARE(settings(), QByteArray("[text]\r\nscript=2\r\n"));
      window.close();
    }
    QVERIFY(settings().startsWith("[text]\r\nscript=2\r\nname="));
    {
      TFrmMain again;
      again.show();
      QCOMPARE(Probe(again).TabQian->TabCaption(1), QStringLiteral("黃大仙靈籤"));
      QVERIFY(Probe(again).menuOption->actions().back()->isChecked());
      again.close();
    }
    writeSettings(settings().replace("script=2", "script=7"));
    TFrmMain unknown;
    unknown.show();
    QCOMPARE(Probe(unknown).TabQian->TabCaption(0), QStringLiteral("关帝灵签"));
    QVERIFY(Probe(unknown).menuOption->actions()[2]->isChecked());
  }

  void storedValuesComeBack() {
    writeSettings("[window]\r\nleft=50\r\ntop=-30\r\nwidth=700\r\nheight=500\r\n[text]\r\n"
                  "name=Noto Serif CJK SC\r\nsize=abc\r\nbkcolor=$FF\r\n[qian]\r\nsel=3\r\n");
    TFrmMain window;
    window.show();
    QCOMPARE(window.pos(), QPoint(50, 0));  // the title bar was above every screen
    QCOMPARE(window.ClientWidth(), 700);
    QCOMPARE(window.ClientHeight(), 500);
    QCOMPARE(Probe(window).RedtOut->font().family(), QStringLiteral("Noto Serif CJK SC"));
    QCOMPARE(Probe(window).RedtOut->font().pointSize(), 12);  // not a number: the default
    QCOMPARE(window.PaneBackground(), 255);
    QCOMPARE(Probe(window).RedtOut->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(Probe(window).TabQian->TabIndex(), 3);
    QCOMPARE(Probe(window).ImgQian->Picture().width(), 13);  // the restored tab's picture, MAZU
  }

  // Values the window could not show as they stand still go back to the file unchanged.
  void systemColourAndNarrowWindowSurviveARestart() {
    writeSettings("[window]\r\nwidth=300\r\n[text]\r\nbkcolor=-16777211\r\n");
    {
      TFrmMain window;
      window.show();
      QCOMPARE(window.ClientWidth(), 300);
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
      QCOMPARE(QSize(window.ClientWidth(), window.ClientHeight()), client);
    } else {
      QVERIFY(frame.width() <= screen.width() && frame.height() <= screen.height());
      QVERIFY(window.ClientWidth() >= kSmallestClientWidth && window.ClientHeight() >= kSmallestClientHeight);
    }
    window.close();
    const QByteArray written = settings();
    QVERIFY(written.contains("width=" + QByteArray::number(window.ClientWidth()) + "\r\n"));
  }

  void closeRoundTripsTheWindow() {
    {
      TFrmMain window;
      window.show();
      window.move(120, 80);
      window.SetClientSize(720, 460);
      Probe(window).TabQian->SetTabIndex(6);
      window.SetPaneBackground(0x00C0CCD0);
      window.close();
    }
    TFrmMain again;
    again.show();
    QCOMPARE(again.pos(), QPoint(120, 80));
    QCOMPARE(again.ClientWidth(), 720);
    QCOMPARE(again.ClientHeight(), 460);
    QCOMPARE(Probe(again).TabQian->TabIndex(), 6);
    QCOMPARE(again.PaneBackground(), 0x00C0CCD0);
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
    QCOMPARE(again.ClientWidth(), 640);
    QCOMPARE(again.ClientHeight(), 480);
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
    QCOMPARE(Probe(window).TabQian->TabIndex(), tab);
  }

  // A refused write is reported with the file's full name, and the window still closes.
  void failedWriteAtCloseIsReportedAndTheWindowCloses() {
    QVERIFY(QDir(folder_->Path(QStringLiteral("dat"))).removeRecursively());
    ModalScript script;
    TFrmMain window;
    window.show();
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QCOMPARE(script.Boxes().size(), 1);
    QCOMPARE(script.Boxes()[0].text, QStringLiteral("Unable to write to %1.").arg(settingsPath()));
    QVERIFY(!QFile::exists(settingsPath()));
  }

  void coloursInTheStoredLayout() {
    QCOMPARE(ColorFromTColor(0x00C0CCD0), QColor(208, 204, 192));
    QCOMPARE(TColorFromColor(QColor(208, 204, 192)), 0x00C0CCD0);
    QCOMPARE(ColorFromTColor(255), QColor(255, 0, 0));
  }
};

DIZOZ_TEST_MAIN(TestSettings)
#include "test_settings.moc"
