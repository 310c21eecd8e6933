// The settings file: reading and writing single keys with the profile-file rules, every other
// byte of the file kept, and refused writes reported with the file's full name.

#include <QTest>
#include "TestSupport.h"
#include "core/platform/Errors.h"
#include "core/platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

// Checks two layers of the settings code: the ini:: functions, which map bytes to bytes or numbers
// without touching the disk, and IniFile, which applies the same rules to a real file. The
// table-driven slots feed rows from their _data partner to ini::value, ini::withValue and
// ini::parseInteger, and compare the exact result. The other slots put a start file in a shared
// temporary folder through fileWith, act through IniFile, and compare the bytes then on disk.
// Because they reuse one file name, a slot must call fileWith before relying on the contents and
// must leave the file deletable.
class TestIniFile final : public QObject {
  Q_OBJECT

 private:
  // One folder serves all slots and is deleted with its contents when the test object is
  // destroyed.
  QTemporaryDir m_folder;

  // Returns the full path of the settings file after resetting it. A null array leaves no file at
  // all, while an empty but non-null one would create a file of zero bytes. Each call deletes the
  // file an earlier call made, so read any result you need first.
  QString fileWith(const QByteArray& bytes) {
    QString name = m_folder.filePath(QStringLiteral("DizOz.ini"));
    QFile::remove(name);
    QFile file(name);
    if (!bytes.isNull() && file.open(QIODevice::WriteOnly)) file.write(bytes);
    return name;
  }

 private slots:
  // Several keys in one replacement give the bytes that writing them one by one gives, on a file
  // with a comment, a key in another case, no final line end and a section still to come.
  // A copy left by a write that was killed before its rename goes at the next write; other files
  // beside it stay.
  void aWriteRemovesStaleCopies() {
    IniFile file(fileWith("[w]\r\nleft=1\r\n"));
    // The suffix is a dot and six letters, the form Qt's temporary files take. The .bak file
    // beside it shares the prefix but not that form, so it shows that the cleanup does not simply
    // match everything starting with the file's name.
    const QString stale = file.fileName() + QStringLiteral(".aB3xYz");
    const QString other = file.fileName() + QStringLiteral(".bak");
    writeFileBytes(stale, "[w]\r\nleft=9\r\n");
    writeFileBytes(other, "mine");
    // Both neighbours are created after the IniFile was constructed, so it is this write, not the
    // constructor, that has to remove the stale one.
    file.writeInteger("w", "left", 2);
    QVERIFY(!QFile::exists(stale));
    QCOMPARE(fileBytes(other), QByteArray("mine"));
    QCOMPARE(fileBytes(file.fileName()), QByteArray("[w]\r\nleft=2\r\n"));
  }

  void manyValuesInOneWriteEqualOneByOne() {
    const QByteArray start("; settings\r\n[Window]\r\nLEFT=1\r\n[text]\r\nname=x");
    IniFile single(fileWith(start));
    single.writeInteger("window", "left", 5);
    single.writeString("text", "name", QStringLiteral("宋体"));
    single.writeInteger("qian", "sel", 3);
    single.writeBool("window", "skined", true);
    // Must be read now: the next fileWith call uses the same path and wipes this result.
    const QByteArray oneByOne = fileBytes(single.fileName());

    IniFile batch(fileWith(start));
    // Values go in as ready text, so integerText, stringText and boolText must produce the same
    // bytes as writeInteger, writeString and writeBool.
    batch.writeValues({{"window", "left", IniFile::integerText(5)},
                       {"text", "name", IniFile::stringText(QStringLiteral("宋体"))},
                       {"qian", "sel", IniFile::integerText(3)},
                       {"window", "skined", IniFile::boolText(true)}});
    QCOMPARE(fileBytes(batch.fileName()), oneByOne);
    // Guards against both ways being wrong alike. LEFT keeps its spelling though written as left,
    // and skined lands after the last key of [Window], not at the end of the file.
    QVERIFY(oneByOne.contains("LEFT=5\r\nskined=1\r\n"));
  }

  void reads_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");  // null: no such key
    QTest::newRow("plain") << QByteArray("[window]\r\nleft=10\r\n") << QByteArray("window")
                           << QByteArray("left") << QByteArray("10");
    QTest::newRow("names ignore case") << QByteArray("[Window]\r\nLEFT=7\r\n") << QByteArray("window")
                                       << QByteArray("left") << QByteArray("7");
    QTest::newRow("trimmed") << QByteArray("  [ window ]  \r\n  left  =  12  \r\n") << QByteArray("window")
                             << QByteArray("left") << QByteArray("12");
    // The section name runs to the last bracket of the line, so [a]b] is named a]b, not a.
    QTest::newRow("header to the last bracket")
        << QByteArray("[a]b]\r\nk=v\r\n") << QByteArray("a]b") << QByteArray("k") << QByteArray("v");
    // Spaces inside a matching pair of quotes survive; only the quotes go.
    QTest::newRow("double quotes") << QByteArray("[t]\r\nname=\"宋体 \"\r\n") << QByteArray("t")
                                   << QByteArray("name") << QByteArray("宋体 ");
    QTest::newRow("single quotes") << QByteArray("[t]\r\nname='x'\r\n") << QByteArray("t")
                                   << QByteArray("name") << QByteArray("x");
    QTest::newRow("unmatched quote kept")
        << QByteArray("[t]\r\nname=\"x'\r\n") << QByteArray("t") << QByteArray("name") << QByteArray("\"x'");
    // The bytes A1 A1 are the GBK full-width space. Trimming must stop at plain ASCII blanks and
    // leave them in the value.
    QTest::newRow("ideographic space kept") << QByteArray("[t]\r\nname=a\xa1\xa1\r\n") << QByteArray("t")
                                            << QByteArray("name") << QByteArray("a\xa1\xa1");
    QTest::newRow("comment is no key")
        << QByteArray("[t]\r\n;k=1\r\n") << QByteArray("t") << QByteArray("k") << QByteArray();
    QTest::newRow("line without equals")
        << QByteArray("[t]\r\nk\r\n") << QByteArray("t") << QByteArray("k") << QByteArray();
    QTest::newRow("first key wins") << QByteArray("[t]\r\nk=1\r\nk=2\r\n") << QByteArray("t")
                                    << QByteArray("k") << QByteArray("1");
    // The search ends with the first [t], which holds only x. The k in the second [t] is not
    // found, so sections of the same name are not merged.
    QTest::newRow("first section wins")
        << QByteArray("[t]\r\nx=1\r\n[t]\r\nk=2\r\n") << QByteArray("t") << QByteArray("k") << QByteArray();
    QTest::newRow("other section") << QByteArray("[a]\r\nk=1\r\n[b]\r\n") << QByteArray("b")
                                   << QByteArray("k") << QByteArray();
    QTest::newRow("lone LF") << QByteArray("[t]\nk=1\nj=2") << QByteArray("t") << QByteArray("j")
                             << QByteArray("2");
    QTest::newRow("lone CR") << QByteArray("[t]\rk=1\rj=2\r") << QByteArray("t") << QByteArray("j")
                             << QByteArray("2");
    QTest::newRow("empty value") << QByteArray("[t]\r\nk=\r\n") << QByteArray("t") << QByteArray("k")
                                 << QByteArray("");
    QTest::newRow("byte-order mark skipped")
        << QByteArray("\xEF\xBB\xBF[s]\r\nk=1\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("1");
    // The explicit length is needed because building the array from a plain C string would stop at
    // the embedded NUL.
    QTest::newRow("NUL ends the value")
        << QByteArray("[t]\r\nk=ab\0cd\r\n", 15) << QByteArray("t") << QByteArray("k") << QByteArray("ab");
  }
  void reads() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    const auto found = ini::value(text, section, key);
    // Separates a missing key from an empty value. QByteArray compares null and empty as equal, so
    // only this check tells the "line without equals" row (null, nothing found) from the "empty
    // value" row (found, zero bytes).
    QCOMPARE(found.has_value(), !value.isNull());
    if (found) QCOMPARE(*found, value);
  }

  void writes_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("after");
    // With no existing line to copy a line end from, CR LF is used.
    QTest::newRow("new file") << QByteArray() << QByteArray("window") << QByteArray("left")
                              << QByteArray("10") << QByteArray("[window]\r\nleft=10\r\n");
    // Only the key's spelling survives in the rewritten line: "Left = 1 " becomes "Left=30",
    // losing the blanks around the equals sign and after the value.
    QTest::newRow("in place, spelling kept")
        << QByteArray("; mine\r\n[Window]\r\nLeft = 1 \r\ntop=2\r\n") << QByteArray("window")
        << QByteArray("left") << QByteArray("30") << QByteArray("; mine\r\n[Window]\r\nLeft=30\r\ntop=2\r\n");
    // The new key goes directly after left=1, ahead of the blank line and the note, which stay
    // next to the section they precede.
    QTest::newRow("new key after the section's last key")
        << QByteArray("[window]\r\nleft=1\r\n\r\n; note\r\n[text]\r\nsize=9\r\n") << QByteArray("window")
        << QByteArray("top") << QByteArray("5")
        << QByteArray("[window]\r\nleft=1\r\ntop=5\r\n\r\n; note\r\n[text]\r\nsize=9\r\n");
    QTest::newRow("new key in an empty section")
        << QByteArray("[qian]\r\n[text]\r\n") << QByteArray("qian") << QByteArray("sel") << QByteArray("3")
        << QByteArray("[qian]\r\nsel=3\r\n[text]\r\n");
    QTest::newRow("new section at the end")
        << QByteArray("[window]\r\nleft=1\r\n") << QByteArray("qian") << QByteArray("sel") << QByteArray("0")
        << QByteArray("[window]\r\nleft=1\r\n[qian]\r\nsel=0\r\n");
    // The unfinished line is closed first; otherwise the result would read left=1top=2.
    QTest::newRow("last line without a line end")
        << QByteArray("[window]\r\nleft=1") << QByteArray("window") << QByteArray("top") << QByteArray("2")
        << QByteArray("[window]\r\nleft=1\r\ntop=2\r\n");
    QTest::newRow("lone LF lines kept")
        << QByteArray("[w]\nleft=1\nx\n") << QByteArray("w") << QByteArray("left") << QByteArray("2")
        << QByteArray("[w]\nleft=2\nx\n");
    QTest::newRow("lone CR lines kept") << QByteArray("[t]\rk=1\r") << QByteArray("t") << QByteArray("j")
                                        << QByteArray("2") << QByteArray("[t]\rk=1\rj=2\r");
    // Keys and sections added to a file take its own line end.
    QTest::newRow("new key in an LF file")
        << QByteArray("[w]\nleft=1\n") << QByteArray("w") << QByteArray("top") << QByteArray("2")
        << QByteArray("[w]\nleft=1\ntop=2\n");
    QTest::newRow("new section in an LF file")
        << QByteArray("[w]\nleft=1") << QByteArray("qian") << QByteArray("sel") << QByteArray("3")
        << QByteArray("[w]\nleft=1\n[qian]\nsel=3\n");
    QTest::newRow("new section in a CR file")
        << QByteArray("[w]\rleft=1\r") << QByteArray("qian") << QByteArray("sel") << QByteArray("3")
        << QByteArray("[w]\rleft=1\r[qian]\rsel=3\r");
    // A byte-order mark hides no section and stays where it is.
    QTest::newRow("byte-order mark kept")
        << QByteArray("\xEF\xBB\xBF[s]\r\nk=1\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("2")
        << QByteArray("\xEF\xBB\xBF[s]\r\nk=2\r\n");
    // Indentation and quotes belong to the old line and go with it; the new value is written
    // without quotes.
    QTest::newRow("quoted value replaced")
        << QByteArray("[t]\r\n k = \"a\" \r\n") << QByteArray("t") << QByteArray("k") << QByteArray("b")
        << QByteArray("[t]\r\nk=b\r\n");
    QTest::newRow("GBK value") << QByteArray("[text]\r\nname=x\r\n") << QByteArray("text")
                               << QByteArray("name") << QByteArray("\xcb\xce\xcc\xe5")
                               << QByteArray("[text]\r\nname=\xcb\xce\xcc\xe5\r\n");
  }
  void writes() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, after);
    // Compares the whole text, so a change to any byte outside the written key fails the row too.
    QCOMPARE(ini::withValue(before, section, key, value), after);
  }

  // Every row is parsed with 77 as the fallback, so an expected 77 means the text was rejected.
  void integers_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("read");
    QTest::newRow("decimal") << QByteArray("600") << 600;
    QTest::newRow("negative") << QByteArray("-16777201") << -16777201;
    QTest::newRow("plus") << QByteArray("+5") << 5;
    QTest::newRow("0x") << QByteArray("0xFF") << 255;
    QTest::newRow("0X") << QByteArray("0Xff") << 255;
    QTest::newRow("dollar") << QByteArray("$FF") << 255;
    // Hexadecimal may fill all 32 bits and is taken as a bit pattern, giving -1. Decimal is held
    // to the signed range, so 2147483648 is refused although it also fits 32 bits.
    QTest::newRow("hex all bits") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("trailing junk") << QByteArray("12abc") << 77;
    QTest::newRow("empty") << QByteArray("") << 77;
    QTest::newRow("word") << QByteArray("yes") << 77;
    // This is 2 to the power of 32; cutting it to 32 bits would give 0 instead of the fallback.
    QTest::newRow("too large") << QByteArray("4294967296") << 77;
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("one over the largest") << QByteArray("2147483648") << 77;
    QTest::newRow("64 bits all set, which wraps to -1") << QByteArray("18446744073709551615") << 77;
    // The negative side reaches one further than the positive, so the range check has to take the
    // sign into account.
    QTest::newRow("lowest") << QByteArray("-2147483648") << INT32_MIN;
    QTest::newRow("one below the lowest") << QByteArray("-2147483649") << 77;
    QTest::newRow("hex past 32 bits") << QByteArray("$100000000") << 77;
    QTest::newRow("sign alone") << QByteArray("-") << 77;
  }
  void integers() {
    QFETCH(QByteArray, value);
    QFETCH(int, read);
    QCOMPARE(ini::parseInteger(value, 77), read);
  }

  void fileReadsAndBools() {
    IniFile ini(fileWith("[window]\r\nskined=2\r\nflag=yes\r\nname=\xcb\xce\xcc\xe5\r\n"));
    // Any non-zero number counts as true, not just 1.
    QCOMPARE(ini.readBool("window", "skined", false), true);
    // The word yes is no number, so the default comes back. Asking with both defaults proves that,
    // since one call alone could match by chance.
    QCOMPARE(ini.readBool("window", "flag", false), false);
    QCOMPARE(ini.readBool("window", "flag", true), true);
    QCOMPARE(ini.readString("window", "name", "x"), QStringLiteral("宋体"));
    QCOMPARE(ini.readString("window", "none", QStringLiteral("Mx1")), QStringLiteral("Mx1"));
    IniFile missing(m_folder.filePath(QStringLiteral("absent.ini")));
    // Reading a file that does not exist gives the default and raises no error.
    QCOMPARE(missing.readInteger("window", "left", 10), 10);
  }

  void longValuesAreCut() {
    IniFile ini(fileWith("[t]\r\nk=" + QByteArray(3000, 'a') + "\r\n"));
    // 3000 characters go in and the first 2047 come out. The text is ASCII, so this does not show
    // whether bytes or characters are counted.
    QCOMPARE(ini.readString("t", "k", {}).size(), 2047);
  }

  void fileWritesInGbk() {
    // The null array means no file exists, so the first write has to create it.
    const QString name = fileWith(QByteArray());
    IniFile ini(name);
    ini.writeString("text", "name", QStringLiteral("宋体"));
    ini.writeInteger("text", "size", 12);
    ini.writeBool("window", "skined", true);
    QCOMPARE(fileBytes(name),
             QByteArray("[text]\r\nname=\xcb\xce\xcc\xe5\r\nsize=12\r\n[window]\r\nskined=1\r\n"));
  }

  void refusedWritesKeepTheOldFile() {
    const QByteArray old("[window]\r\nleft=1\r\n");
    const QString name = fileWith(old);
    // On Unix a rename over a file needs rights on the folder only, so the refusal must come from
    // looking at the file's own permission.
    QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    IniFile readOnly(name);
    try {
      readOnly.writeInteger("window", "left", 2);
      QFAIL("no error");
    } catch (const SettingsWriteError& error) {
      QCOMPARE(error.message(), QStringLiteral("Unable to write to %1").arg(name));
    }
    QCOMPARE(fileBytes(name), old);
    // Windows will not delete a read-only file, so write permission is given back for later
    // fileWith calls and the folder's cleanup.
    QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The dat folder was never made. A write reports this as an error and does not create the
    // folder.
    const QString inMissingFolder = m_folder.filePath(QStringLiteral("dat/DizOz.ini"));
    IniFile noFolder(inMissingFolder);
    try {
      noFolder.writeInteger("window", "left", 2);
      QFAIL("no error");
    } catch (const SettingsWriteError& error) {
      QCOMPARE(error.message(), QStringLiteral("Unable to write to %1").arg(inMissingFolder));
    }
    QVERIFY(!QFile::exists(inMissingFolder));
  }
};

// Supplies a main without a GUI application, so the tests run with no display.
QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
