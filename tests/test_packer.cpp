// The content source format: numbered string entries with their escapes, and text items.

#include <QTest>
#include "content/packer/SourceFormat.h"

#include <map>
#include <string>

namespace {

// Parses a source held in memory and returns the map parseStrings fills. A packer::Failure passes
// through to the caller, which refusals() relies on.
std::map<int, std::string> parse(const std::string& source) {
  std::map<int, std::string> strings;
  packer::parseStrings(source, "fixture.txt", strings);
  return strings;
}

}  // namespace

class TestPacker final : public QObject {
  Q_OBJECT

 private slots:
  void entries_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("text");
    // CR LF goes between lines and not after the last one, so "a\nb\n" becomes a, CR LF, b.
    QTest::newRow("lines joined with CR LF") << QByteArray("@1\na\nb\n") << 1 << QByteArray("a\r\nb");
    QTest::newRow("empty lines between entries dropped")
        << QByteArray("@1\na\n\n\n@2\nb\n") << 1 << QByteArray("a");
    // The empty line before @2 is dropped as in the row above, but \z counts as an empty last
    // line: "a" joined to it gives "a\r\n".
    QTest::newRow("\\z keeps a final line break")
        << QByteArray("@1\na\n\\z\n\n@2\nb\n") << 1 << QByteArray("a\r\n");
    QTest::newRow("one space") << QByteArray("@2001\n\\s\n") << 2001 << QByteArray(" ");
    QTest::newRow("two spaces") << QByteArray("@2181\n\\s\\s\n") << 2181 << QByteArray("  ");
    // Empty lines are dropped only at an entry's end. Here two empty lines and one of four \s make
    // three lines, hence two CR LF before the spaces.
    QTest::newRow("leading empty lines kept")
        << QByteArray("@2715\n\n\n\\s\\s\\s\\s\n") << 2715 << QByteArray("\r\n\r\n    ");
    QTest::newRow("escaped backslash and at sign")
        << QByteArray("@7\n\\@12 \\\\ x\n") << 7 << QByteArray("@12 \\ x");
    QTest::newRow("comments before the first header")
        << QByteArray("# notes\n\n@9\nx\n") << 9 << QByteArray("x");
    QTest::newRow("last entry without final LF") << QByteArray("@3\nx") << 3 << QByteArray("x");
    QTest::newRow("inner spaces are text") << QByteArray("@4\n  a b\n") << 4 << QByteArray("  a b");
  }
  void entries() {
    QFETCH(QByteArray, source);
    QFETCH(int, number);
    QFETCH(QByteArray, text);
    const auto strings = parse(source.toStdString());
    // Checked first, because at() would throw on a missing number.
    QVERIFY(strings.count(number) == 1);
    QCOMPARE(QByteArray::fromStdString(strings.at(number)), text);
  }

  void refusals_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::newRow("raw trailing space") << QByteArray("@1\na \n");
    QTest::newRow("unknown escape") << QByteArray("@1\n\\n\n");
    QTest::newRow("lone backslash") << QByteArray("@1\na\\\n");
    QTest::newRow("CR") << QByteArray("@1\na\r\n");
    QTest::newRow("tab") << QByteArray("@1\na\tb\n");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF@1\na\n");
    QTest::newRow("defined twice") << QByteArray("@1\na\n@1\nb\n");
    QTest::newRow("empty entry") << QByteArray("@1\n\n@2\nb\n");
    QTest::newRow("text before a header") << QByteArray("stray\n@1\na\n");
    // The largest 16-bit number is 65535.
    QTest::newRow("number past 16 bits") << QByteArray("@65536\na\n");
    // These 21 digits overflow even 64 bits, so the number must be refused and not wrap round to a
    // small one.
    QTest::newRow("number far past 16 bits") << QByteArray("@123456789012345678901\na\n");
  }
  void refusals() {
    QFETCH(QByteArray, source);
    QVERIFY_THROWS_EXCEPTION(packer::Failure, parse(source.toStdString()));
  }

  void itemNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("letters and digits") << "T60" << true;
    QTest::newRow("lower case") << "tongyong" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("quote would break the generated source") << "a\"b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("space") << "T 1" << false;
    QTest::newRow("non-ASCII") << "签" << false;
  }
  void itemNames() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // One flag serves accepted and refused names alike; an exception of another type is not caught
    // here.
    bool threw = false;
    try {
      packer::checkItemName(name.toStdString(), "test");
    } catch (const packer::Failure&) {
      threw = true;
    }
    QCOMPARE(!threw, accepted);
  }

  // Unlike a string entry, a text item keeps its final line breaks: both LFs come out as CR LF. A
  // character outside GBK, here an emoji, is refused and not replaced.
  void textItemsBecomeGbkWithCrLf() {
    const std::string bytes = packer::textItemBytes("其一\n\n", "MEIHUA.txt");
    QCOMPARE(QByteArray::fromStdString(bytes), QByteArray("\xc6\xe4\xd2\xbb\r\n\r\n"));
    QVERIFY_THROWS_EXCEPTION(packer::Failure, packer::textItemBytes("\xF0\x9F\x98\x80\n", "X.txt"));
  }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPacker)
#include "test_packer.moc"
