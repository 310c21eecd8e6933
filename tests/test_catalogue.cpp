// The divination systems catalogue: captions, lot counts, labels and string numbers.

#include <QTest>
#include "core/divination/QianSystems.h"
#include "core/platform/Gbk.h"

#include <cstring>

// Pins the catalogue to literal values, so that a changed row, count or numbering rule fails here.
// The other tests use a system's number as its place in kQianSystems, which the first one
// confirms.
class TestCatalogue final : public QObject {
  Q_OBJECT

 private slots:
  void captionsInTheirSlots() {
    const QStringList captions = {"关帝灵签", "黄大仙灵签", "观音灵签",    "妈祖灵签",
                                  "诸葛神签", "金钱课",     "诸葛灵感神卦"};
    for (int k = 0; k < kQianSystemCount; ++k) {
      QCOMPARE(kQianSystems[k].index, k);
      QCOMPARE(kQianSystems[k].caption(), captions[k]);
      const QByteArray gbk = toGbk(captions[k]);
      // Six characters of two bytes each make 12, which leaves one byte of the slot for the
      // closing NUL.
      QVERIFY(gbk.size() <= 12);
      QCOMPARE(QByteArray(kQianCaptionSlots[k]), gbk);
      // The rest of each 13-byte slot is NUL padding.
      for (int i = static_cast<int>(gbk.size()); i < 13; ++i) QCOMPARE(kQianCaptionSlots[k][i], '\0');
    }
  }

  // lotIndex counts from 0 in every system, while the label shows the lot's own number. A second
  // number of -1 means that the lot has a single string.
  void lotsAndNumbering_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("lotIndex");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("关帝 lot king") << 0 << 0 << "第0签" << 2000 << 2001;
    // Two strings a lot: 2000 + 2 × 100 = 2200, and its partner 2201.
    QTest::newRow("关帝 last") << 0 << 100 << "第100签" << 2200 << 2201;
    QTest::newRow("黄大仙 first") << 1 << 0 << "第1签" << 2300 << 2301;
    QTest::newRow("黄大仙 last") << 1 << 99 << "第100签" << 2498 << 2499;
    QTest::newRow("观音 last") << 2 << 99 << "第100签" << 2898 << 2899;
    QTest::newRow("妈祖 lot king") << 3 << 0 << "第0签" << 3000 << 3001;
    QTest::newRow("妈祖 last") << 3 << 60 << "第60签" << 3120 << 3121;
    QTest::newRow("诸葛神签 first") << 4 << 0 << "第1签" << 1001 << -1;
    // One string a lot: 1001 + 383 = 1384.
    QTest::newRow("诸葛神签 last") << 4 << 383 << "第384签" << 1384 << -1;
    QTest::newRow("金钱课 first") << 5 << 0 << "第1签" << 1401 << -1;
    QTest::newRow("金钱课 last") << 5 << 63 << "第64签" << 1464 << -1;
    QTest::newRow("灵感神卦 last") << 6 << 31 << "第32签" << 3262 << 3263;
  }
  void lotsAndNumbering() {
    QFETCH(int, system);
    QFETCH(int, lotIndex);
    QFETCH(QString, label);
    QFETCH(int, first);
    QFETCH(int, second);
    const QianSystem& row = kQianSystems[system];
    QCOMPARE(lotLabel(row, lotIndex), label);
    const LotStringNumbers numbers = stringNumbersOfLot(row, lotIndex);
    QCOMPARE(numbers.first, first);
    QCOMPARE(numbers.second, second);
  }

  // Each system's strings fill its range exactly, and no two systems share a number.
  void rangesAreDisjointAndExact() {
    const int counts[] = {101, 100, 100, 61, 384, 64, 32};
    QSet<int> used;
    for (const QianSystem& row : kQianSystems) {
      QCOMPARE(row.lotCount(), counts[row.index]);
      for (int i = 0; i < row.lotCount(); ++i) {
        const LotStringNumbers numbers = stringNumbersOfLot(row, i);
        for (int number : {numbers.first, numbers.second}) {
          // The -1 of single-string lots is no number, and would look like a clash at its second
          // appearance.
          if (number < 0) continue;
          QVERIFY2(!used.contains(number), qPrintable(QString::number(number)));
          used.insert(number);
        }
      }
    }
    // Systems with two strings a lot add twice their count, such as 2 × 101 = 202 and 2 × 61 =
    // 122; the total is 1236.
    QCOMPARE(used.size(), 202 + 200 + 200 + 122 + 384 + 64 + 64);
  }

  // The lot a draw of the generator names: the system's first lot number plus the draw modulo
  // the lot count, for the smallest, the next and the largest draw.
  void drawRule_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QList<int>>("lots");  // for the draws 0, 1, 32767
    // 32767 = 324 × 101 + 43, and numbering from 0 leaves 43.
    QTest::newRow("关帝, 101 from 0") << 0 << QList<int>{0, 1, 43};
    // 32767 modulo 100 is 67, and numbering from 1 makes it 68.
    QTest::newRow("黄大仙, 100 from 1") << 1 << QList<int>{1, 2, 68};
    QTest::newRow("观音, 100 from 1") << 2 << QList<int>{1, 2, 68};
    QTest::newRow("妈祖, 61 from 0") << 3 << QList<int>{0, 1, 10};
    QTest::newRow("诸葛神签, 384 from 1") << 4 << QList<int>{1, 2, 128};
    QTest::newRow("金钱课, 64 from 1") << 5 << QList<int>{1, 2, 64};
    QTest::newRow("灵感神卦, 32 from 1") << 6 << QList<int>{1, 2, 32};
  }
  void drawRule() {
    QFETCH(int, system);
    QFETCH(QList<int>, lots);
    const QianSystem& row = kQianSystems[system];
    // The outer parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(
        (QList<int>{lotNumberFromDraw(row, 0), lotNumberFromDraw(row, 1), lotNumberFromDraw(row, 32767)}),
        lots);
    // Draw 0 names the system's first lot, so turning its number back into an index must give 0
    // whether numbering starts at 0 or 1.
    QCOMPARE(lotIndexOfNumber(row, lots[0]), 0);
  }

  void joinersAndPictures() {
    const char* pictures[] = {"guandi", "hdx", "guanyin", "mazu", "zhuge", "tongyong", "tongyong"};
    const char* joiners[] = {"\r\n", "\r\n", "", "", "", "", ""};
    for (const QianSystem& row : kQianSystems) {
      QCOMPARE(row.pictureItem, pictures[row.index]);
      // A joiner matters only between two strings, so the entries for single-string systems are
      // not compared.
      if (row.stringsPerLot == 2) QCOMPARE(row.joiner, joiners[row.index]);
    }
  }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
