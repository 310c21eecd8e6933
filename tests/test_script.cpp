// Traditional Chinese as shown in Hong Kong and in Taiwan: OpenCC's phrase-level conversion,
// with Taiwan's own phrasing, and the stored setting's values.

#include <QTest>
#include "core/platform/Script.h"

class TestScript final : public QObject {
  Q_OBJECT

 private slots:
  void converts_data() {
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<QString>("hongKong");
    QTest::addColumn<QString>("taiwan");
    QTest::newRow("characters") << "观音灵签"
                                << "觀音靈籤"
                                << "觀音靈籤";
    QTest::newRow("Taiwan phrasing") << "软件"
                                     << "軟件"
                                     << "軟體";
    QTest::newRow("Taiwan phrasing of a noun") << "信息"
                                               << "信息"
                                               << "資訊";
    QTest::newRow("Hong Kong variant") << "为"
                                       << "為"
                                       << "為";
    QTest::newRow("kept as it is") << "2026, ABC"
                                   << "2026, ABC"
                                   << "2026, ABC";
  }
  void converts() {
    QFETCH(QString, simplified);
    QFETCH(QString, hongKong);
    QFETCH(QString, taiwan);
    QCOMPARE(toScript(simplified, TextScript::Simplified), simplified);
    QCOMPARE(toScript(simplified, TextScript::HongKong), hongKong);
    QCOMPARE(toScript(simplified, TextScript::Taiwan), taiwan);
  }

  void settingValues_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("script");
    QTest::newRow("0") << 0 << int(TextScript::Simplified);
    QTest::newRow("1") << 1 << int(TextScript::HongKong);
    QTest::newRow("2") << 2 << int(TextScript::Taiwan);
    QTest::newRow("3, unknown") << 3 << int(TextScript::Simplified);
    QTest::newRow("-1, unknown") << -1 << int(TextScript::Simplified);
  }
  void settingValues() {
    QFETCH(int, stored);
    QFETCH(int, script);
    QCOMPARE(int(textScriptFromSetting(stored)), script);
  }
};

QTEST_GUILESS_MAIN(TestScript)
#include "test_script.moc"
