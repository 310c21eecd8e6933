// The generator's sequence from known seeds: the first value after seeding is the second step of
// the recurrence, since seeding throws one draw away.

#include <QTest>
#include "core/platform/Random.h"
#include "core/platform/ScopedOverride.h"

// Checks a seeded generator against known draws, and a calendar clock that can be replaced for a
// time. The known sequences come from a data table, and the other two cases stand alone: one seeds
// twice with the same number and expects the same first draw, the other reads calendarSeconds()
// under an override and again after the override has ended.
class TestRandom final : public QObject {
  Q_OBJECT

 private slots:
  void sequence_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QList<int>>("draws");
    QTest::newRow("seed 0") << 0u << QList<int>{346, 130, 10982, 1090};
    // Seed 1 gives seed 0's sequence moved on by one: 130, 10982, 1090.
    QTest::newRow("seed 1") << 1u << QList<int>{130, 10982, 1090, 11656, 7117, 17595};
    QTest::newRow("a day in 2025") << 1766265600u << QList<int>{16349, 16181, 23579, 3026};
    QTest::newRow("all bits set") << 0xFFFFFFFFu << QList<int>{561, 22046, 20874, 23292};
  }
  void sequence() {
    QFETCH(quint32, seed);
    QFETCH(QList<int>, draws);
    RandomGenerator generator;
    generator.seed(seed);
    for (int expected : draws) QCOMPARE(generator.draw(), expected);
  }

  void reseedingRestartsTheSequence() {
    RandomGenerator generator;
    generator.seed(42);
    const int first = generator.draw();
    generator.draw();
    generator.seed(42);
    QCOMPARE(generator.draw(), first);
  }

  void clockCanBeSet() {
    {
      const ScopedOverride clock(calendarClockOverride(),
                                 std::function<std::int64_t()>([] { return std::int64_t{1234}; }));
      QCOMPARE(calendarSeconds(), 1234);
    }
    // The inner block has ended the override, so a clock still stuck at 1234 fails here.
    QVERIFY(calendarSeconds() > 1700000000);
  }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "test_random.moc"
