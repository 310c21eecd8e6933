// Settings that survive a restart: what a first start shows, what a close writes, and how the
// stored values come back, including the values the window must not take as they stand.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "core/platform/Colors.h"
#include "core/platform/Script.h"
#include "core/shell/Placement.h"
#include "ui/platform/Modal.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace {

// The settings a first start writes at its close.
const QByteArray kFirstClose(
    "[window]\r\nleft=10\r\ntop=10\r\nwidth=600\r\nheight=600\r\nstate=0\r\n"
    "[text]\r\nname=\xcb\xce\xcc\xe5\r\nsize=12\r\nbkcolor=16777215\r\n"
    "[qian]\r\nsel=0\r\n");

}  // namespace

class TestSettings final : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindowFixture> m_fixture;

  QString settingsPath() const { return m_fixture->folder().settingsPath(); }
  QByteArray settings() const { return m_fixture->folder().settings(); }
  void writeSettings(const QByteArray& bytes) { writeFileBytes(settingsPath(), bytes); }
  // The picture shown is as wide as its system's place in the picture list plus 10.
  int pictureWidth() const { return m_fixture->control<ImageControl>("systemPicture")->picture().width(); }
  // "诚心求测", then 抽签 and 完毕 in the draw dialog, which is then closed.
  void drawALot() const {
    ModalScript script;
    script.drive([](QWidget& dialog) {
      child<QPushButton>(dialog, "drawButton")->click();
      child<QPushButton>(dialog, "drawButton")->click();
    });
    m_fixture->control<QPushButton>("drawButton")->click();
  }

 private slots:
  // Every test starts from an empty program folder with its dat/ folder.
  void init() { m_fixture = std::make_unique<MainWindowFixture>(); }
  void cleanup() { m_fixture.reset(); }

  void firstStartUsesTheDefaultsAndTheFirstCloseWritesThemInOrder() {
    const MainWindow& window = m_fixture->open();
    QCOMPARE(window.pos(), QPoint(10, 10));
    QCOMPARE(clientSize(window), QSize(600, 600));
    QCOMPARE(m_fixture->pane()->font().family(), QStringLiteral("宋体"));
    QCOMPARE(m_fixture->pane()->font().pointSize(), 12);
    QCOMPARE(m_fixture->pane()->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(m_fixture->systemTabs()->tabIndex(), 0);
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(!QFile::exists(settingsPath()));  // opening the settings does not touch the file
    m_fixture->close();
    QCOMPARE(settings(), kFirstClose);
  }

  // One close writes every key in one replacement; a restart without changes gives the file back
  // byte for byte.
  void aRestartWithoutChangesWritesTheSameBytes() {
    for (int run = 0; run < 2; ++run) {
      m_fixture->open();
      m_fixture->close();
    }
    QCOMPARE(settings(), kFirstClose);
  }

  // 繁體中文 under 选项: the window's words follow at once and the choice is remembered under a
  // key of its own; a reading already in the pane stays as it is; an unknown value is 简体中文.
  void theScriptChoiceIsShownAndRemembered() {
    const ScopedOverride simplifiedAgain(currentScript, setCurrentScript, TextScript::Simplified);
    m_fixture->open();
    m_fixture->pane()->setPlainText(QStringLiteral("签诗"));
    auto* taiwan = m_fixture->control<QAction>("taiwanAction");
    QCOMPARE(taiwan->text(), QStringLiteral("繁體中文（台灣）"));
    taiwan->trigger();
    QVERIFY(taiwan->isChecked());
    QCOMPARE(m_fixture->systemTabs()->tabCaption(0), QStringLiteral("關帝靈籤"));
    QCOMPARE(m_fixture->control<QPushButton>("drawButton")->text(), QStringLiteral("誠心求測"));
    QCOMPARE(m_fixture->control<QMenu>("optionsMenu")->title(), QStringLiteral("選項(&O)"));
    QCOMPARE(m_fixture->control<QAction>("simplifiedAction")->text(),
             QStringLiteral("简体中文"));  // in its own script
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("签诗"));
    QCOMPARE(settings(), QByteArray("[text]\r\nscript=2\r\n"));
    m_fixture->close();
    QVERIFY(settings().startsWith("[text]\r\nscript=2\r\nname="));

    m_fixture->open();
    QCOMPARE(m_fixture->systemTabs()->tabCaption(1), QStringLiteral("黃大仙靈籤"));
    QVERIFY(m_fixture->control<QAction>("taiwanAction")->isChecked());
    m_fixture->close();

    writeSettings(settings().replace("script=2", "script=7"));
    m_fixture->open();
    QCOMPARE(m_fixture->systemTabs()->tabCaption(0), QStringLiteral("关帝灵签"));
    QVERIFY(m_fixture->control<QAction>("simplifiedAction")->isChecked());
  }

  // 选项 › 声音 is on at a first start and in a file from before it; switched, it is written at once
  // under a key of its own and the ritual's sounds follow; the next start takes it back.
  void theSoundSwitchIsShownAndRemembered() {
    writeSettings("[qian]\r\nsel=1\r\n");
    m_fixture->open();
    auto* sound = m_fixture->control<QAction>("soundAction");
    QCOMPARE(sound->text(), QStringLiteral("声音"));
    QVERIFY(sound->isCheckable());
    QVERIFY(sound->isChecked());
    sound->trigger();
    QVERIFY(!sound->isChecked());
    QCOMPARE(settings(), QByteArray("[qian]\r\nsel=1\r\nsound=0\r\n"));
    drawALot();
    QVERIFY(m_fixture->soundLog().isEmpty());
    m_fixture->close();

    m_fixture->open();
    QVERIFY(!m_fixture->control<QAction>("soundAction")->isChecked());
    drawALot();
    QVERIFY(m_fixture->soundLog().isEmpty());
    m_fixture->trigger("soundAction");
    QVERIFY(settings().contains("sound=1\r\n"));
    drawALot();
    QCOMPARE(m_fixture->soundLog(), QStringList({"start rattle", "stop rattle", "play fall"}));
  }

  void storedValuesComeBack() {
    writeSettings(
        "[window]\r\nleft=50\r\ntop=-30\r\nwidth=700\r\nheight=500\r\n[text]\r\n"
        "name=Noto Serif CJK SC\r\nsize=abc\r\nbkcolor=$FF\r\n[qian]\r\nsel=3\r\n");
    const MainWindow& window = m_fixture->open();
    QCOMPARE(window.pos(), QPoint(50, 0));  // the title bar was above every screen
    QCOMPARE(clientSize(window), QSize(700, 500));
    QCOMPARE(m_fixture->pane()->font().family(), QStringLiteral("Noto Serif CJK SC"));
    QCOMPARE(m_fixture->pane()->font().pointSize(), 12);  // not a number: the default
    QCOMPARE(m_fixture->readingPane()->background(), 255);
    QCOMPARE(m_fixture->pane()->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(m_fixture->systemTabs()->tabIndex(), 3);
    QCOMPARE(pictureWidth(), 13);  // the restored tab's picture, MAZU
  }

  // A pane font size the font dialog would not take comes back as the nearest it takes, 1 to 512
  // points, and goes back to the file so; one it takes comes back as it is.
  void paneFontSizeWithinTheDialogs_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("far too large") << QByteArray("100000") << 512;
    QTest::newRow("the largest") << QByteArray("512") << 512;
    QTest::newRow("one past it") << QByteArray("513") << 512;
    QTest::newRow("negative") << QByteArray("-12") << 1;
    QTest::newRow("zero") << QByteArray("0") << 1;
    QTest::newRow("the smallest") << QByteArray("1") << 1;
    QTest::newRow("an ordinary one") << QByteArray("20") << 20;
  }
  void paneFontSizeWithinTheDialogs() {
    QFETCH(QByteArray, stored);
    QFETCH(int, shown);
    writeSettings("[text]\r\nsize=" + stored + "\r\n");
    m_fixture->open();
    QCOMPARE(m_fixture->pane()->font().pointSize(), shown);
    m_fixture->close();
    QVERIFY2(settings().contains("size=" + QByteArray::number(shown) + "\r\n"), settings().constData());
  }

  // Values the window could not show as they stand still go back to the file unchanged.
  void systemColourAndNarrowWindowSurviveARestart() {
    writeSettings("[window]\r\nwidth=300\r\n[text]\r\nbkcolor=-16777211\r\n");
    QCOMPARE(clientSize(m_fixture->open()).width(), 300);
    m_fixture->close();
    QVERIFY(settings().contains("width=300\r\n"));
    QVERIFY(settings().contains("bkcolor=-16777211\r\n"));
  }

  void closeBeforeShowWritesNothing() {
    m_fixture->open(false);
    m_fixture->close();
    QVERIFY(!QFile::exists(settingsPath()));
  }

  // Sizes and positions the screens cannot show come back within reach; the test screen is the
  // offscreen platform's one screen.
  void unreachableGeometryIsBroughtBack_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("client");
    QTest::newRow("partly off, applied as it stands")
        << QByteArray("left=-20\r\ntop=-15\r\nwidth=300\r\nheight=200") << QPoint(-20, -15)
        << QSize(300, 200);
    QTest::newRow("right of every screen")
        << QByteArray("left=5000\r\ntop=40\r\nwidth=300\r\nheight=200") << QPoint(-1, 40) << QSize(300, 200);
    QTest::newRow("below every screen")
        << QByteArray("left=40\r\ntop=3000\r\nwidth=300\r\nheight=200") << QPoint(40, -1) << QSize(300, 200);
    QTest::newRow("negative size: the smallest")
        << QByteArray("left=40\r\ntop=40\r\nwidth=-5\r\nheight=-5") << QPoint(40, 40) << QSize(160, 120);
    QTest::newRow("larger than the desktop")
        << QByteArray("left=0\r\ntop=0\r\nwidth=100000\r\nheight=100000") << QPoint(0, 0) << QSize(-1, -1);
  }
  void unreachableGeometryIsBroughtBack() {
    QFETCH(QByteArray, stored);
    QFETCH(QPoint, position);
    QFETCH(QSize, client);
    writeSettings("[window]\r\n" + stored + "\r\n");
    MainWindow& window = m_fixture->open();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    // -1: anywhere that keeps the whole title bar on the screen.
    if (position.x() >= 0) QCOMPARE(window.pos().x(), position.x());
    if (position.y() >= 0) QCOMPARE(window.pos().y(), position.y());
    QVERIFY(screen.contains(QRect(frame.topLeft(), QSize(std::min(frame.width(), screen.width()), 30))) ||
            position == QPoint(-20, -15));
    const QSize shown = clientSize(window);
    if (client.width() >= 0) {
      QCOMPARE(shown, client);
    } else {
      QVERIFY(frame.width() <= screen.width() && frame.height() <= screen.height());
      QVERIFY(shown.width() >= 160 && shown.height() >= 120);
    }
    m_fixture->close();
    QVERIFY(settings().contains("width=" + QByteArray::number(shown.width()) + "\r\n"));
  }

  void closeRoundTripsTheWindow() {
    MainWindow& window = m_fixture->open();
    window.move(120, 80);
    window.resize(720, 460 + window.menuBar()->sizeHint().height());
    m_fixture->systemTabs()->setTabIndex(6);
    m_fixture->readingPane()->setBackground(0x00C0CCD0);
    m_fixture->close();
    QCOMPARE(settings(), QByteArray("[window]\r\nleft=120\r\ntop=80\r\nwidth=720\r\nheight=460\r\nstate=0\r\n"
                                    "[text]\r\nname=\xcb\xce\xcc\xe5\r\nsize=12\r\nbkcolor=12635344\r\n"
                                    "[qian]\r\nsel=6\r\n"));
    const MainWindow& again = m_fixture->open();
    QCOMPARE(again.pos(), QPoint(120, 80));
    QCOMPARE(clientSize(again), QSize(720, 460));
    QCOMPARE(m_fixture->systemTabs()->tabIndex(), 6);
    QCOMPARE(pictureWidth(), 15);  // TONGYONG
    QCOMPARE(m_fixture->pane()->palette().color(QPalette::Base), QColor(208, 204, 192));
  }

  void maximisedCloseKeepsTheNormalGeometry() {
    writeSettings("[window]\r\nleft=40\r\ntop=30\r\nwidth=640\r\nheight=480\r\nstate=0\r\n");
    m_fixture->open().setWindowState(Qt::WindowMaximized);
    m_fixture->close();
    QVERIFY(settings().startsWith("[window]\r\nleft=40\r\ntop=30\r\nwidth=640\r\nheight=480\r\nstate=2\r\n"));
    MainWindow& again = m_fixture->open();
    QVERIFY(again.windowState() & Qt::WindowMaximized);
    again.setWindowState(Qt::WindowNoState);
    QCOMPARE(again.pos(), QPoint(40, 30));
    QCOMPARE(clientSize(again), QSize(640, 480));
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
    QCOMPARE(m_fixture->open().windowState(), Qt::WindowNoState);
    QCOMPARE(m_fixture->systemTabs()->tabIndex(), tab);
  }

  // A refused write is reported with the file's full name, and the window still closes.
  void failedWriteAtCloseIsReportedAndTheWindowCloses() {
    QVERIFY(QDir(m_fixture->path(QStringLiteral("dat"))).removeRecursively());
    ModalScript script;
    MainWindow& window = m_fixture->open();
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

  // The size a stored client may have: at least 160 × 120, at most the desktop less the frame.
  void clientSizesWithinReach_data() {
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("fitted");
    QTest::newRow("as it stands") << QSize(600, 600) << QSize(600, 600);
    QTest::newRow("the smallest") << QSize(160, 120) << QSize(160, 120);
    QTest::newRow("one below the smallest") << QSize(159, 119) << QSize(160, 120);
    QTest::newRow("negative") << QSize(-5, -5) << QSize(160, 120);
    QTest::newRow("the largest") << QSize(990, 760) << QSize(990, 760);
    QTest::newRow("one over the largest") << QSize(991, 761) << QSize(990, 760);
  }
  void clientSizesWithinReach() {
    QFETCH(QSize, stored);
    QFETCH(QSize, fitted);
    QCOMPARE(fitClientSize(stored, QSize(1000, 800), QSize(10, 40)), fitted);
  }
};

DIZOZ_TEST_MAIN(TestSettings)
#include "test_settings.moc"
