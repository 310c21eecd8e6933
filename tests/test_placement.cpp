// Where a restored window may go: its title bar, as high as the window manager's frame top, must
// be on a screen far enough to take hold of.

#include "core/shell/Placement.h"

#include <QTest>

class TestPlacement final : public QObject {
  Q_OBJECT

 private slots:
  void titleBarOnScreen_data() {
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<int>("titleBar");  // its height
    QTest::addColumn<QPoint>("placed");
    QTest::newRow("on the screen") << QPoint(10, 10) << 20 << QPoint(10, 10);
    QTest::newRow("half the bar above, enough to hold") << QPoint(9, -10) << 20 << QPoint(9, -10);
    QTest::newRow("the whole bar above") << QPoint(-1, -20) << 20 << QPoint(0, 0);
    QTest::newRow("before the frame is known, 30 assumed") << QPoint(-1, -20) << 30 << QPoint(-1, -20);
    QTest::newRow("far above") << QPoint(200, -500) << 20 << QPoint(200, 0);
    QTest::newRow("below the screen") << QPoint(40, 1020) << 20 << QPoint(40, 1004);
    QTest::newRow("on the second screen") << QPoint(1400, 100) << 20 << QPoint(1400, 100);
    QTest::newRow("between the screens, nearer the second") << QPoint(1200, 1100) << 20 << QPoint(1280, 748);
  }
  void titleBarOnScreen() {
    QFETCH(QPoint, stored);
    QFETCH(int, titleBar);
    QFETCH(QPoint, placed);
    const QList<QRect> screens = {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 768)};
    QCOMPARE(keepTitleBarOnScreen(stored, QSize(602, titleBar), screens), placed);
  }

  void noScreensLeaveItAsItIs() {
    QCOMPARE(keepTitleBarOnScreen(QPoint(-5, -50), QSize(602, 20), {}), QPoint(-5, -50));
  }
};

QTEST_GUILESS_MAIN(TestPlacement)
#include "test_placement.moc"
