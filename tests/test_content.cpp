// Look-ups of the content store: names without regard to case, the not-found error, numbered
// strings returned whole as GBK, and the splitting of text items into lines.

#include <QTest>
#include "TestSupport.h"
#include "core/content/ContentStore.h"
#include "core/platform/Errors.h"
#include "core/platform/Gbk.h"
#include "core/platform/JpegPicture.h"
#include "core/platform/ScopedOverride.h"

#include <QBuffer>
#include <QImage>

namespace {

// Builds a new store on each call, so no test depends on another. The item keys are in upper case
// while the tests also ask in lower and mixed case, and BROKEN holds bytes that exist but do not
// decode as a picture.
ContentStore fixtureStore() {
  std::map<QByteArray, QByteArray> items = {
      {"GUANDI", flatJpeg(12, 8, Qt::darkGreen)},
      {"BROKEN", QByteArray("not a picture")},
      {"MEIHUA", toGbk(QStringLiteral("其一\r\n\u3000\u3000梅影\r\n\r\n"))},
  };
  // String 2000 ends in a line break and 2001 is a single space, so a look-up that trimmed its
  // result would fail the comparison.
  std::map<int, QString> strings = {
      {2000, QStringLiteral("000→王签→\r\n一\r\n")},
      {2001, QStringLiteral(" ")},
  };
  return ContentStore(std::move(items), std::move(strings));
}

}  // namespace

class TestContent final : public QObject {
  Q_OBJECT

 private slots:
  void namesIgnoreCase_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("lower") << "guandi";
    QTest::newRow("upper") << "GUANDI";
    QTest::newRow("mixed") << "GuanDi";
  }
  void namesIgnoreCase() {
    QFETCH(QString, name);
    const ContentStore store = fixtureStore();
    const auto stream = store.openItem(name);
    QCOMPARE(stream->pos(), 0);
    QCOMPARE(stream->readAll(), flatJpeg(12, 8, Qt::darkGreen));
    // The stream must be open for reading alone; a writable one would let a caller try to change
    // the store's content.
    QVERIFY(!stream->isWritable());
  }

  void missingItemNamesItAsAsked_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("lower") << "t61";
    QTest::newRow("mixed") << "Qian3";
    QTest::newRow("empty") << "";
  }
  void missingItemNamesItAsAsked() {
    QFETCH(QString, name);
    const ContentStore store = fixtureStore();
    // Each pass makes one of the three look-ups, chosen by call. QFAIL is reached when that
    // look-up returns without throwing, so each must raise the error by itself.
    for (int call = 0; call < 3; ++call) {
      try {
        if (call == 0) store.openItem(name);
        JpegPicture picture;
        if (call == 1) store.loadItemPicture(name, picture);
        QList<QByteArray> lines;
        if (call == 2) store.loadItemLines(name, lines);
        QFAIL("no error raised");
      } catch (const ResourceNotFound& error) {
        // The message keeps the caller's spelling: “Qian3” must not come back as “QIAN3”, although
        // the search ignores case.
        QCOMPARE(error.message(), QStringLiteral("Resource %1 not found").arg(name));
      }
    }
  }

  void pictureLoadsAndBrokenPictureRaisesJpegError() {
    const ContentStore store = fixtureStore();
    JpegPicture picture;
    store.loadItemPicture(QStringLiteral("guandi"), picture);
    QCOMPARE(picture.width(), 12);
    QCOMPARE(picture.height(), 8);
    QVERIFY_THROWS_EXCEPTION(JpegError, store.loadItemPicture(QStringLiteral("broken"), picture));
  }

  void itemLinesReplaceTheList() {
    const ContentStore store = fixtureStore();
    // The list starts with an old entry, so a loader that appended would give four lines here
    // instead of three.
    QList<QByteArray> lines = {"old"};
    store.loadItemLines(QStringLiteral("meihua"), lines);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(fromGbk(lines[1]), QStringLiteral("\u3000\u3000梅影"));
    QVERIFY(lines[2].isEmpty());
  }

  void numberedStrings() {
    const ContentStore store = fixtureStore();
    QCOMPARE(store.loadNumberedString(2000), toGbk(QStringLiteral("000→王签→\r\n一\r\n")));
    QCOMPARE(store.loadNumberedString(2001), QByteArray(" "));
    // Covers the numbers next to the stored ones and values outside 0 to 65535. An absent number
    // gives an empty result, not an error as an absent item does.
    for (int missing : {0, 1999, 2002, 65535, -1, 70000}) {
      QVERIFY(store.loadNumberedString(missing).isEmpty());
    }
  }

  void splitLines_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("lines");
    using L = QList<QByteArray>;
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << L{"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb") << L{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << L{"a", "b"};
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << L{"a", "", "b"};
    QTest::newRow("empty lines") << QByteArray("a\r\n\r\n\r\nb") << L{"a", "", "", "b"};
    QTest::newRow("trailing empty line") << QByteArray("a\r\n\r\n") << L{"a", ""};
    QTest::newRow("no final break") << QByteArray("a") << L{"a"};
    // The length is passed because the literal holds a NUL, at which the one-argument constructor
    // would stop.
    QTest::newRow("NUL ends the text") << QByteArray("a\r\nb\0c\r\n", 8) << L{"a", "b"};
    QTest::newRow("NUL after a break") << QByteArray("a\r\n\0b", 5) << L{"a"};
    QTest::newRow("NUL after a lone LF") << QByteArray("a\n\0", 3) << L{"a"};
    // Text before a NUL counts as a line even when it is empty, whereas empty input further down
    // gives no line at all.
    QTest::newRow("NUL first") << QByteArray("\0a", 2) << L{""};
    QTest::newRow("only a break") << QByteArray("\r\n") << L{""};
    QTest::newRow("empty") << QByteArray() << L{};
    // GBK pairs never hold CR, LF or NUL, so splitting byte by byte keeps characters whole.
    QTest::newRow("GBK") << toGbk(QStringLiteral("宋体\r\n签"))
                         << L{toGbk(QStringLiteral("宋体")), toGbk(QStringLiteral("签"))};
  }
  void splitLines() {
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, lines);
    // The leading :: is needed, since this test method has the same name and would hide the
    // function.
    QCOMPARE(::splitLines(text), lines);
  }

  void builtinStoreReachesThroughContentAndCanBeReplaced() {
    const ContentStore store = fixtureStore();
    {
      // The override lasts until the inner block ends, so the check after the block sees the
      // built-in store again.
      const ScopedOverride scope(contentStoreOverride(), &store);
      QCOMPARE(&content(), &store);
    }
    QVERIFY(&content() != &store);
  }
};

QTEST_GUILESS_MAIN(TestContent)
#include "test_content.moc"
