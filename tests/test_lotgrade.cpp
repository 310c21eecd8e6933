// The grade each system's lot text states, read from the real lots, and the order grades sort in.

#include <QTest>
#include "core/content/ContentStore.h"
#include "core/divination/LotGrade.h"
#include "core/divination/QianSystems.h"
#include "core/divination/Reading.h"
#include "core/platform/Gbk.h"

// Checks how a grade is taken out of a lot's reading by lotGrade and turned into a sort position
// by gradeRank. Real lots pass through composeReading and fromGbk before lotGrade sees them, while
// the lookalike readings are written out in the rows. Qt Test runs a slot once for each row of its
// _data partner, and the sweep over whole systems loops by itself. The slots share no state, so
// their order does not matter.
class TestLotGrade final : public QObject {
  Q_OBJECT

 private slots:
  // lotIndex is a position, not the printed number. 关帝 and 妈祖 count from 0, so 关帝 26 is index 26;
  // the others count from 1, so 黄大仙 51 is index 50.
  void realLots_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("lotIndex");
    QTest::addColumn<QString>("grade");
    QTest::newRow("关帝 1") << 0 << 1 << "上上";
    QTest::newRow("关帝 26") << 0 << 26 << "上吉";
    QTest::newRow("关帝 51") << 0 << 51 << "中吉";
    // A lot with two grades keeps both, joined by ■ in the order expected here.
    QTest::newRow("关帝 12, two grades") << 0 << 12 << "中平■上吉";
    QTest::newRow("关帝 16, two grades") << 0 << 16 << "中平■中吉";
    QTest::newRow("关帝 38, two titles and two grades") << 0 << 38 << "中下■上吉";
    QTest::newRow("关帝 lot king") << 0 << 0 << "";
    QTest::newRow("黄大仙 1") << 1 << 0 << "上上";
    QTest::newRow("黄大仙 2") << 1 << 1 << "中平";
    QTest::newRow("黄大仙 5") << 1 << 4 << "下下";
    QTest::newRow("黄大仙 51") << 1 << 50 << "中吉";
    QTest::newRow("观音 1") << 2 << 0 << "上签";
    QTest::newRow("观音 2") << 2 << 1 << "中签";
    QTest::newRow("观音 4") << 2 << 3 << "下签";
    QTest::newRow("观音 51") << 2 << 50 << "中签";
    QTest::newRow("妈祖 lot king") << 3 << 0 << "";
    QTest::newRow("妈祖 1") << 3 << 1 << "";
    QTest::newRow("诸葛神签 1") << 4 << 0 << "";
    QTest::newRow("金钱课 1") << 5 << 0 << "";
    QTest::newRow("灵感神卦 1") << 6 << 0 << "上上";
    QTest::newRow("灵感神卦 4") << 6 << 3 << "中下";
    QTest::newRow("灵感神卦 6") << 6 << 5 << "下下";
  }
  void realLots() {
    QFETCH(int, system);
    QFETCH(int, lotIndex);
    QFETCH(QString, grade);
    // The composed reading is GBK bytes, so it is decoded before lotGrade gets it as a QString.
    const QString reading = fromGbk(composeReading(kQianSystems[system], lotIndex, builtInContent()));
    QCOMPARE(lotGrade(system, reading), grade);
  }

  // Every lot of the systems that grade their lots states a grade the journal knows.
  void everyGradedLotHasOne() {
    for (int system : {0, 1, 2, 6}) {
      const QianSystem& row = kQianSystems[system];
      // Where numbering starts at 0, index 0 is the lot king, which has no grade and would fail
      // the check below; elsewhere index 0 is an ordinary lot.
      for (int lot = row.firstLotNo == 0 ? 1 : 0; lot < row.lotCount(); ++lot) {
        const QString grade = lotGrade(system, fromGbk(composeReading(row, lot, builtInContent())));
        // Rank 9 means empty or unknown, so this fails on a missing grade as well as on a word
        // gradeRank does not know.
        QVERIFY2(gradeRank(grade) < 9, qPrintable(QStringLiteral("%1 %2").arg(row.caption()).arg(lot)));
      }
    }
  }

  // Lines that only look like a grade line are not taken for one.
  void lookalikes_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("grade");
    // The ■ in the title line must not count; the grade is the line after the blank one.
    QTest::newRow("关帝, titles joined like grades")
        << 0 << "020→二十签→乙癸→范蠡归湖■文种伏剑\r\n\r\n中平\r\n诗"
        << "中平";
    QTest::newRow("关帝, a grade inside a sentence") << 0 << "001→第一签→甲甲→题\r\n\r\n此签上上大吉"
                                                     << "";
    QTest::newRow("黄大仙, no 本文 line") << 1 << "001→第一签\r\n上上→占验古人"
                                          << "";
    QTest::newRow("观音, no grade after the ordinal") << 2 << "第一签、子宫：【题】诗"
                                                      << "";
    QTest::newRow("灵感, an unknown word") << 6 << "第一卦：日升卦大吉"
                                           << "";
  }
  void lookalikes() {
    QFETCH(int, system);
    QFETCH(QString, reading);
    QFETCH(QString, grade);
    QCOMPARE(lotGrade(system, reading), grade);
  }

  // Ranks run from 0 for the best to 8 for the worst, with 9 after them for no grade.
  void ranks_data() {
    QTest::addColumn<QString>("grade");
    QTest::addColumn<int>("rank");
    QTest::newRow("上上") << "上上" << 0;
    QTest::newRow("上签") << "上签" << 2;
    QTest::newRow("中平") << "中平" << 4;
    QTest::newRow("two grades, by the first") << "中平■上吉" << 4;
    QTest::newRow("下下") << "下下" << 8;
    QTest::newRow("none") << "" << 9;
    QTest::newRow("unknown") << "大吉" << 9;
  }
  void ranks() {
    QFETCH(QString, grade);
    QFETCH(int, rank);
    QCOMPARE(gradeRank(grade), rank);
  }
};

QTEST_GUILESS_MAIN(TestLotGrade)
#include "test_lotgrade.moc"
