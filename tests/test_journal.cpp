// The journal's storage: entries written and read back, sorted and filtered; notes, removal and
// its undo; a version-1 file brought up to date; damaged files moved aside; a full and a read-only
// disk; two programs recording at once; and a program killed while recording, again and again.
//
// The processes that record are this test program itself, started with --record.

#include <QTest>
#include "JournalEntries.h"
#include "TestSupport.h"
#include "core/platform/Random.h"
#include "core/platform/Rtf.h"
#include "core/platform/ScopedOverride.h"
#include "core/platform/WholeFile.h"
#include "core/shell/Journal.h"
#include "core/shell/JournalModel.h"
#include "core/shell/JournalText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <numeric>

namespace {

// 2025-03-01 12:00 UTC, the day in every moved file's name.
constexpr std::int64_t kNoon = 1740830400;

JournalEntry withId(JournalEntry e, qint64 id) {
  e.id = id;
  return e;
}

// Six entries an hour apart, the first the oldest; ids 1 to 6 in a new journal.
QList<JournalEntry> sixEntries() {
  return {
      journalEntry(kNoon, 0, 1, QStringLiteral("上上"), QStringLiteral("问功名。后来考中了"),
                   JournalCups{3, 4, 3}),
      journalEntry(kNoon + 3600, 2, 3, QStringLiteral("下签"), QStringLiteral("问行人"),
                   JournalCups{1, 1, 1}),
      journalEntry(kNoon + 7200, 0, 12, QStringLiteral("中平■上吉"), QStringLiteral("問婚姻，後來成了"),
                   JournalCups{}),
      journalEntry(kNoon + 10800, 5, 0, QString(), QString(), std::nullopt, true),
      journalEntry(kNoon + 14400, 6, 3, QStringLiteral("中下"), QStringLiteral("50% 的把握_未定"),
                   JournalCups{2, 5, 3}),
      journalEntry(kNoon + 18000, 2, 0, QStringLiteral("上签"), QStringLiteral("求财"), JournalCups{}),
  };
}

QList<qint64> idsOf(const QList<JournalEntry>& entries) {
  QList<qint64> ids;
  for (const JournalEntry& e : entries) ids.append(e.id);
  return ids;
}

// What SQLite itself says of the file, on a connection of its own.
QString integrity(const QString& fileName) {
  QString result;
  {
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    database.setDatabaseName(fileName);
    if (!database.open()) return QStringLiteral("cannot open");
    QSqlQuery query(database);
    result = query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next() ? query.value(0).toString()
                                                                                  : query.lastError().text();
    database.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("check"));
  return result;
}

void execute(const QString& fileName, const QStringList& statements) {
  {
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
    database.setDatabaseName(fileName);
    QVERIFY(database.open());
    QSqlQuery query(database);
    for (const QString& statement : statements) QVERIFY2(query.exec(statement), qPrintable(statement));
    database.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("setup"));
}

// A recording program: this test started with --record.
QProcess* startRecorder(const QString& fileName, int count, const QString& tag) {
  auto* process = new QProcess;
  process->setProgram(QCoreApplication::applicationFilePath());
  process->setArguments({QStringLiteral("--record"), fileName, QString::number(count), tag});
  process->start();
  return process;
}

// The numbers a recorder printed, one a line, each after its entry was committed.
QList<int> committed(QProcess& process) {
  QList<int> numbers;
  for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
    if (!line.isEmpty()) numbers.append(line.toInt());
  }
  return numbers;
}

QList<int> numbersInNotes(Journal& journal, const QString& tag) {
  QList<int> numbers;
  for (const JournalEntry& e : journal.entries(journal.ids({-1, tag}, {JournalColumn::When, true}))) {
    if (e.note.startsWith(tag + u' ')) numbers.append(e.note.mid(tag.size() + 1).toInt());
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

bool unshareWorks() {
  if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty()) return false;
  QTemporaryDir mountPoint;
  return QProcess::execute(QStringLiteral("unshare"),
                           {QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                            QStringLiteral("--mount"), QStringLiteral("mount"), QStringLiteral("-t"),
                            QStringLiteral("tmpfs"), QStringLiteral("tmpfs"), mountPoint.path()}) == 0;
}

// Runs this test with arguments inside a mount namespace of its own, where a small tmpfs is mounted
// on folder first; what it prints comes back.
QString inSmallDisk(const QString& folder, const QString& mode, const QString& size) {
  QProcess process;
  process.start(
      QStringLiteral("unshare"),
      {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
       QStringLiteral("sh"), QStringLiteral("-c"),
       QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$1\" && exec \"$0\" %2 \"$1\"").arg(size, mode),
       QCoreApplication::applicationFilePath(), folder});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Three entries to export: a note with a comma, quotes and a line break; a lot looked up; a note
// a spreadsheet could take for a formula.
QList<JournalEntry> exportEntries() {
  return {
      journalEntry(kNoon, 0, 12, "中平■上吉", "问婚姻，\n\"三日后\"有回音, 成了", JournalCups{3, 4, 3}),
      journalEntry(kNoon + 3600, 5, 0, "", "", std::nullopt, true),
      journalEntry(kNoon + 7200, 2, 3, "下签", "=1+1", JournalCups{}),
  };
}

// The rows of a CSV file as Python's csv module reads them, or nothing without Python.
std::optional<QList<QStringList>> csvRows(const QString& fileName) {
  const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
  if (python.isEmpty()) return std::nullopt;
  QProcess process;
  process.start(python, {QStringLiteral("-c"),
                         QStringLiteral("import csv, json, sys\n"
                                        "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                        "    print(json.dumps(list(csv.reader(f))))\n"),
                         fileName});
  process.waitForFinished(30000);
  QList<QStringList> rows;
  for (const auto& row : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
    QStringList fields;
    for (const auto& field : row.toArray()) fields << field.toString();
    rows << fields;
  }
  return rows;
}

}  // namespace

class TestJournal final : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;
  QString path(const QString& name) const { return m_folder.filePath(name); }
  QString fresh() const {
    static int n = 0;
    return path(QStringLiteral("j%1/journal.sqlite").arg(++n));
  }

 private slots:
  void entriesComeBackAsWritten() {
    const QString file = fresh();
    QList<JournalEntry> written = sixEntries();
    {
      Journal journal(file);
      QVERIFY(journal.movedAsideTo().isEmpty());
      for (JournalEntry& e : written) e.id = journal.add(e);
    }
    QCOMPARE(idsOf(written), QList<qint64>({1, 2, 3, 4, 5, 6}));
    Journal reopened(file);
    QCOMPARE(reopened.count(), 6);
    QCOMPARE(reopened.entries({1, 2, 3, 4, 5, 6}), written);
    QCOMPARE(reopened.entries({5, 99, 2}), QList<JournalEntry>({written[4], written[1]}));
  }

  // The list's orders and filters, each with the ids it gives.
  void sortedAndFiltered_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QList<qint64>>("ids");
    const int when = int(JournalColumn::When);
    QTest::newRow("newest first") << when << false << -1 << "" << QList<qint64>{6, 5, 4, 3, 2, 1};
    QTest::newRow("oldest first") << when << true << -1 << "" << QList<qint64>{1, 2, 3, 4, 5, 6};
    QTest::newRow("by system, newest first within one")
        << int(JournalColumn::System) << true << -1 << "" << QList<qint64>{3, 1, 6, 2, 4, 5};
    QTest::newRow("best grade first, none last")
        << int(JournalColumn::Grade) << true << -1 << "" << QList<qint64>{1, 6, 3, 5, 2, 4};
    QTest::newRow("worst grade first")
        << int(JournalColumn::Grade) << false << -1 << "" << QList<qint64>{4, 2, 5, 3, 6, 1};
    QTest::newRow("looked up last") << int(JournalColumn::How) << true << -1 << ""
                                    << QList<qint64>{6, 5, 3, 2, 1, 4};
    QTest::newRow("one system") << when << false << 2 << "" << QList<qint64>{6, 2};
    QTest::newRow("a word of a note") << when << false << -1 << "行人" << QList<qint64>{2};
    QTest::newRow("后 finds 後") << when << false << -1 << "后来" << QList<qint64>{3, 1};
    QTest::newRow("後 finds 后") << when << false << -1 << "後來" << QList<qint64>{3, 1};
    QTest::newRow("every word") << when << false << -1 << "问 成了" << QList<qint64>{3};
    QTest::newRow("% and _ are letters") << when << false << -1 << "0%" << QList<qint64>{5};
    QTest::newRow("_ alone") << when << false << -1 << "_" << QList<qint64>{5};
    QTest::newRow("system and words") << when << false << 0 << "成" << QList<qint64>{3};
    QTest::newRow("nothing") << when << false << 4 << "" << QList<qint64>{};
    QTest::newRow("a quote is a letter") << when << false << -1 << "' OR 1=1 --" << QList<qint64>{};
  }
  void sortedAndFiltered() {
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(int, system);
    QFETCH(QString, words);
    QFETCH(QList<qint64>, ids);
    Journal journal(fresh());
    for (const JournalEntry& e : sixEntries()) journal.add(e);
    QCOMPARE(journal.ids({system, words}, {JournalColumn(column), ascending}), ids);
  }

  void theFirstIdsOnly() {
    Journal journal(fresh());
    for (const JournalEntry& e : sixEntries()) journal.add(e);
    QCOMPARE(journal.ids({}, {}, 2), QList<qint64>({6, 5}));
    QCOMPARE(journal.ids({2, {}}, {}, 5), QList<qint64>({6, 2}));
  }

  void countsForTheChart() {
    Journal journal(fresh());
    for (const JournalEntry& e : sixEntries()) journal.add(e);
    QCOMPARE(journal.counts({}).bySystem, (QMap<int, int>{{0, 2}, {2, 2}, {5, 1}, {6, 1}}));
    QCOMPARE(journal.counts({}).byGrade,
             (QMap<QString, int>{{"", 1}, {"上上", 1}, {"上签", 1}, {"下签", 1}, {"中下", 1}, {"中平", 1}}));
    QCOMPARE(journal.counts({2, {}}).byGrade, (QMap<QString, int>{{"上签", 1}, {"下签", 1}}));
    QCOMPARE(journal.counts({-1, QStringLiteral("问")}).bySystem, (QMap<int, int>{{0, 2}, {2, 1}}));
    QCOMPARE(journal.counts({-1, QStringLiteral("问")}).total, 3);
    QCOMPARE(journal.counts({}).total, 6);
  }

  // A note is edited in place; removed entries come back whole under their ids, and an id once
  // given is never given again.
  void notesRemovalAndUndo() {
    const QString file = fresh();
    Journal journal(file);
    for (const JournalEntry& e : sixEntries()) journal.add(e);
    journal.setNote(2, QStringLiteral("问行人。三日后归"));
    QCOMPARE(journal.entries({2}).value(0).note, QStringLiteral("问行人。三日后归"));
    QCOMPARE(journal.ids({-1, QStringLiteral("三日後")}, {}), QList<qint64>({2}));

    const QList<JournalEntry> before = journal.entries({6, 2});
    const QList<JournalEntry> removed = journal.remove({6, 2});
    QCOMPARE(removed, before);
    QCOMPARE(journal.ids({}, {}), QList<qint64>({5, 4, 3, 1}));
    QCOMPARE(journal.counts({}).bySystem, (QMap<int, int>{{0, 2}, {5, 1}, {6, 1}}));
    QCOMPARE(journal.count(), 4);
    QCOMPARE(journal.add(sixEntries()[0]), qint64(7));
    journal.restore(removed);
    QCOMPARE(journal.ids({}, {}), QList<qint64>({6, 5, 4, 3, 2, 7, 1}));
    QCOMPARE(journal.entries({6, 2}), before);
    journal.restore(removed);  // twice: nothing more
    QCOMPARE(journal.counts({}).bySystem, (QMap<int, int>{{0, 3}, {2, 2}, {5, 1}, {6, 1}}));
    QCOMPARE(journal.count(), 7);

    journal.clear();
    QCOMPARE(journal.count(), 0);
    QCOMPARE(journal.counts({}).byGrade, (QMap<QString, int>{}));
    QCOMPARE(Journal(file).count(), 0);
  }

  // Another connection's writes are seen; one's own are not news.
  void changesByAnotherProgram() {
    const QString file = fresh();
    Journal mine(file);
    Journal other(file);
    mine.add(sixEntries()[0]);
    QVERIFY(!mine.changedElsewhere());
    QVERIFY(other.changedElsewhere());
    QVERIFY(!other.changedElsewhere());
    QCOMPARE(other.count(), 1);
  }

  // A file of version 1 (the lot and the note only) gains the grades of its lots, read from their
  // texts, keeps its entries and ids, and its notes are found in either script.
  void aVersion1FileIsBroughtUpToDate() {
    const QString file = fresh();
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString version1 = QStringLiteral(
        "CREATE TABLE entries (id INTEGER PRIMARY KEY AUTOINCREMENT, at INTEGER NOT NULL,"
        " system INTEGER NOT NULL, lot_index INTEGER NOT NULL, lot_number INTEGER NOT NULL,"
        " label TEXT NOT NULL, looked_up INTEGER NOT NULL DEFAULT 0, note TEXT NOT NULL DEFAULT '')");
    execute(file, {
                      version1,
                      "INSERT INTO entries VALUES (4, 1740830400, 0, 1, 1, '第1签', 0, '問前程')",
                      "INSERT INTO entries VALUES (9, 1740834000, 2, 3, 4, '第4签', 1, '')",
                      "INSERT INTO entries VALUES (12, 1740837600, 3, 1, 1, '第1签', 0, '')",
                      "PRAGMA user_version = 1",
                  });
    {
      Journal journal(file);
      QVERIFY(journal.movedAsideTo().isEmpty());
      const QList<JournalEntry> entries = journal.entries(journal.ids({}, {JournalColumn::When, true}));
      QCOMPARE(entries.size(), 3);
      QCOMPARE(entries[0], withId(journalEntry(1740830400, 0, 1, "上上", "問前程", std::nullopt), 4));
      QCOMPARE(entries[1], withId(journalEntry(1740834000, 2, 3, "下签", "", std::nullopt, true), 9));
      QCOMPARE(entries[2], withId(journalEntry(1740837600, 3, 1, "", "", std::nullopt), 12));
      QCOMPARE(journal.ids({-1, QStringLiteral("问前程")}, {}), QList<qint64>({4}));
      QCOMPARE(journal.counts({}).bySystem, (QMap<int, int>{{0, 1}, {2, 1}, {3, 1}}));
      QCOMPARE(journal.counts({}).byGrade, (QMap<QString, int>{{"", 1}, {"上上", 1}, {"下签", 1}}));
      QCOMPARE(journal.add(sixEntries()[0]), qint64(13));
      QCOMPARE(journal.count(), 4);
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version"));
    database.setDatabaseName(file);
    QVERIFY(database.open());
    QSqlQuery query(database);
    QVERIFY(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
    QCOMPARE(query.value(0).toInt(), 2);
    query = QSqlQuery();
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("version"));
  }

  // A file from a later version is neither changed nor moved.
  void aNewerFileIsLeftAlone() {
    const QString file = fresh();
    {
      Journal journal(file);
      journal.add(sixEntries()[0]);
    }
    execute(file, {"PRAGMA user_version = 3"});
    const QByteArray bytes = fileBytes(file);
    try {
      Journal journal(file);
      QFAIL("opened");
    } catch (const JournalError& error) {
      QCOMPARE(int(error.kind()), int(JournalError::Kind::Newer));
    }
    QCOMPARE(fileBytes(file), bytes);
  }

  // What cannot be used is moved aside whole, named with the day, and a new journal starts.
  void damagedFilesAreMovedAside_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("not SQLite") << "garbage";
    QTest::newRow("another program's database") << "foreign";
    QTest::newRow("a page overwritten") << "page";
    QTest::newRow("a folder in its place") << "folder";
  }
  void damagedFilesAreMovedAside() {
    QFETCH(QString, damage);
    const auto clock = clockAt(kNoon);
    const QString file = fresh();
    const QString folder = QFileInfo(file).absolutePath();
    QDir().mkpath(folder);
    if (damage == "garbage") writeFileBytes(file, QByteArray(3000, 'x'));
    if (damage == "foreign")
      execute(file, {"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('mine')"});
    if (damage == "page") {
      {
        Journal journal(file);
        for (int i = 0; i < 60; ++i) journal.add(journalEntry(kNoon + i, 0, 1, "上上", QString(1000, u'签')));
      }
      QFile bytes(file);
      QVERIFY(bytes.open(QIODevice::ReadWrite));
      QVERIFY(bytes.size() > 8LL * 4096);
      bytes.seek(5LL * 4096);
      bytes.write(QByteArray(4096, '\x5a'));
    }
    if (damage == "folder") QDir().mkpath(file + "/inside");
    const QByteArray before = fileBytes(file);

    Journal journal(file);
    // Damage inside the file is found when it is read whole, the rest at the opening.
    QCOMPARE(journal.verify(), damage == "page");
    QCOMPARE(journal.movedAsideTo(), folder + "/journal-2025-03-01.sqlite");
    QCOMPARE(journal.count(), 0);
    QCOMPARE(journal.add(sixEntries()[0]), qint64(1));
    if (damage == "folder") {
      QVERIFY(QFileInfo::exists(folder + "/journal-2025-03-01.sqlite/inside"));
    } else {
      QCOMPARE(fileBytes(journal.movedAsideTo()), before);
    }
  }

  // A second damaged file the same day takes the next name.
  void theSameDayTwice() {
    const auto clock = clockAt(kNoon);
    const QString file = fresh();
    const QString folder = QFileInfo(file).absolutePath();
    QDir().mkpath(folder);
    writeFileBytes(folder + "/journal-2025-03-01.sqlite", "earlier");
    writeFileBytes(file, QByteArray(3000, 'y'));
    QCOMPARE(Journal(file).movedAsideTo(), folder + "/journal-2025-03-01-2.sqlite");
    QCOMPARE(fileBytes(folder + "/journal-2025-03-01.sqlite"), QByteArray("earlier"));
  }

  // When the disk fills, the entry that did not fit is refused as Full and every earlier one stays.
  void aFullDisk() {
    const QString file = fresh();
    int written = 0;
    try {
      const ScopedOverride full(journalLimitsOverride(), JournalLimits{12, false});
      Journal journal(file);
      for (; written < 10000; ++written)
        journal.add(journalEntry(kNoon + written, 1, 2, "中平", QString(300, u'问')));
      QFAIL("the disk never filled");
    } catch (const JournalError& error) {
      QCOMPARE(int(error.kind()), int(JournalError::Kind::Full));
    }
    QVERIFY(written > 0);
    QCOMPARE(integrity(file), QStringLiteral("ok"));
    QCOMPARE(Journal(file).count(), written);
  }

  // A read-only disk refuses the write and keeps what was there; one where no file can be made
  // refuses the journal itself.
  void aReadOnlyDisk() {
    const QString file = fresh();
    Journal(file).add(sixEntries()[0]);
    {
      const ScopedOverride readOnly(journalLimitsOverride(), JournalLimits{0, true});
      Journal journal(file);
      QCOMPARE(journal.count(), 1);
      try {
        journal.add(sixEntries()[1]);
        QFAIL("written");
      } catch (const JournalError& error) {
        QCOMPARE(int(error.kind()), int(JournalError::Kind::ReadOnly));
      }
      try {
        Journal none(fresh());
        QFAIL("made");
      } catch (const JournalError& error) {
        QCOMPARE(int(error.kind()), int(JournalError::Kind::ReadOnly));
      }
    }
    QCOMPARE(Journal(file).count(), 1);
  }

  // The same on a real tmpfs, full or mounted read-only, where the system lets a test mount one.
  void aRealSmallDisk() {
    if (!unshareWorks()) QSKIP("no mount namespace for a test here");
    QTemporaryDir disk;
    const QStringList full =
        inSmallDisk(disk.path(), QStringLiteral("--fill"), QStringLiteral("96k")).split(u' ');
    QCOMPARE(full.value(0), QStringLiteral("full"));
    QVERIFY(full.value(1).toInt() > 0);
    QCOMPARE(full.value(2), QStringLiteral("intact"));
    QCOMPARE(full.value(3), full.value(1));
    QCOMPARE(inSmallDisk(disk.path(), QStringLiteral("--read-only"), QStringLiteral("1m")),
             QStringLiteral("read-only kept 1"));
  }

  // The cells of the list: the program's words in the script, the note's first line as written.
  void cellTexts_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("script");
    QTest::addColumn<QStringList>("texts");  // of the three export entries
    QTest::newRow("when") << int(JournalColumn::When) << 0
                          << QStringList{"2025-03-01 12:00", "2025-03-01 13:00", "2025-03-01 14:00"};
    QTest::newRow("system") << int(JournalColumn::System) << 0
                            << QStringList{"关帝灵签", "金钱课", "观音灵签"};
    QTest::newRow("system, 繁體") << int(JournalColumn::System) << 1
                                  << QStringList{"關帝靈籤", "金錢課", "觀音靈籤"};
    QTest::newRow("lot") << int(JournalColumn::Lot) << 0 << QStringList{"第12签", "第1签", "第4签"};
    QTest::newRow("grade") << int(JournalColumn::Grade) << 0 << QStringList{"中平／上吉", "", "下签"};
    QTest::newRow("cups") << int(JournalColumn::Cups) << 0 << QStringList{"掷4次，圣杯3次", "—", "不用掷杯"};
    QTest::newRow("how") << int(JournalColumn::How) << 0 << QStringList{"抽签", "查签", "抽签"};
    QTest::newRow("note, first line, never converted")
        << int(JournalColumn::Note) << 1 << QStringList{"问婚姻，", "", "=1+1"};
  }
  void cellTexts() {
    QFETCH(int, column);
    QFETCH(int, script);
    QFETCH(QStringList, texts);
    QStringList shown;
    for (const JournalEntry& e : exportEntries())
      shown << journalCellText(e, JournalColumn(column), TextScript(script));
    QCOMPARE(shown, texts);
  }

  // The CSV file as a spreadsheet's reader sees it: a mark that says UTF-8, CR LF, every field whole.
  void csvReadsBack() {
    const QByteArray csv = journalCsv(exportEntries(), TextScript::Simplified);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF\xE6\x97\xB6\xE9\x97\xB4,"));  // the mark, then 时间
    QVERIFY(csv.endsWith("\"=1+1\"\r\n") || csv.endsWith("=1+1\r\n"));
    const QString file = path(QStringLiteral("journal.csv"));
    saveWholeFile(file, csv);
    const std::optional<QList<QStringList>> rows = csvRows(file);
    if (!rows) QSKIP("no python3 to read the file with its csv module");
    QCOMPARE(
        *rows,
        (QList<QStringList>{
            {"时间", "灵签", "签号", "签名", "等第", "掷杯", "掷杯次数", "圣杯次数", "方式", "备注"},
            {"2025-03-01 12:00:00", "关帝灵签", "12", "第12签", "中平／上吉", "三次掷杯", "4", "3", "抽签",
             "问婚姻，\n\"三日后\"有回音, 成了"},
            {"2025-03-01 13:00:00", "金钱课", "1", "第1签", "", "", "", "", "查签", ""},
            {"2025-03-01 14:00:00", "观音灵签", "4", "第4签", "下签", "不用掷杯", "0", "0", "抽签", "=1+1"},
        }));
    saveWholeFile(file, journalCsv(exportEntries(), TextScript::Taiwan));
    QCOMPARE(csvRows(file)->value(1).value(1), QStringLiteral("關帝靈籤"));
  }

  // The RTF document as our own reader reads it back, and as LibreOffice does where it is installed.
  void rtfReadsBack() {
    const QString expected = QStringLiteral(
        "求签记录\n"
        "共3条，2025-03-01 20:00导出\n"
        "\n"
        "2025-03-01 12:00　关帝灵签　第12签　中平／上吉\n"
        "抽签，掷4次，圣杯3次\n"
        "问婚姻，\n"
        "\"三日后\"有回音, 成了\n"
        "\n"
        "2025-03-01 13:00　金钱课　第1签\n"
        "查签\n"
        "\n"
        "2025-03-01 14:00　观音灵签　第4签　下签\n"
        "抽签，不用掷杯\n"
        "=1+1");
    const QByteArray rtf = journalRtf(exportEntries(), kNoon + 8LL * 3600, TextScript::Simplified);
    QVERIFY(looksLikeRtf(rtf));
    QTextDocument document;
    readRtf(rtf, document);
    QCOMPARE(document.toPlainText(), expected);

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) QSKIP("LibreOffice is not installed");
    QTemporaryDir folder;
    saveWholeFile(folder.filePath(QStringLiteral("journal.rtf")), rtf);
    QProcess office;
    office.setWorkingDirectory(folder.path());
    office.start(soffice, {QStringLiteral("-env:UserInstallation=file://") +
                               folder.filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("journal.rtf")});
    QVERIFY(office.waitForFinished(120000));
    QString text = QString::fromUtf8(fileBytes(folder.filePath(QStringLiteral("journal.txt"))));
    if (text.startsWith(u'\uFEFF')) text.remove(0, 1);
    QCOMPARE(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed(), expected);
  }

  // The list reads only the page it shows, follows the journal's changes, and sorts and filters
  // through the journal.
  void theModelListsPageByPage() {
    Journal journal(fresh());
    for (int n = 0; n < 250; ++n)
      journal.add(journalEntry(kNoon + 60LL * n, n % 2 == 0 ? 0 : 2, 1, n % 2 == 0 ? "上上" : "下签",
                               QStringLiteral("n %1").arg(n)));
    JournalModel model(journal);
    QCOMPARE(model.rowCount(), 200);  // the first screen's rows at once
    QVERIFY(!model.isComplete());
    model.finishLoading();
    QVERIFY(model.isComplete());
    QCOMPARE(model.rowCount(), 250);
    QCOMPARE(model.columnCount(), 7);
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("等第"));
    QCOMPARE(model.index(0, int(JournalColumn::Note)).data().toString(), QStringLiteral("n 249"));
    QCOMPARE(model.index(230, int(JournalColumn::Note)).data().toString(), QStringLiteral("n 19"));
    QCOMPARE(model.index(230, int(JournalColumn::When)).data().toString(),
             QStringLiteral("2025-03-01 12:19"));
    QCOMPARE(model.index(0, int(JournalColumn::Note)).data(Qt::ToolTipRole).toString(),
             QStringLiteral("n 249"));

    model.sort(int(JournalColumn::Grade), Qt::DescendingOrder);
    QCOMPARE(model.index(0, int(JournalColumn::Note)).data().toString(), QStringLiteral("n 249"));
    QCOMPARE(model.index(125, int(JournalColumn::Note)).data().toString(), QStringLiteral("n 248"));
    model.setFilter({2, QStringLiteral("19 n")});
    QCOMPARE(model.rowCount(), 8);  // 19, 119, 191, 193, 195, 197, 199 and 219
    QCOMPARE(model.entryAt(0).note, QStringLiteral("n 219"));

    model.setFilter({});
    journal.add(journalEntry(kNoon + 100000, 0, 3, "上上", "newest"));
    model.finishLoading();
    QCOMPARE(model.rowCount(), 251);
    QCOMPARE(model.index(0, int(JournalColumn::Note)).data().toString(), QStringLiteral("n 249"));
    model.sort(int(JournalColumn::When), Qt::DescendingOrder);
    QCOMPARE(model.index(0, int(JournalColumn::Note)).data().toString(), QStringLiteral("newest"));
    QCOMPARE(model.allEntries().size(), 251);
  }

  // Two programs at once, each recording as fast as it can: every entry of both is there.
  void twoProgramsRecordAtOnce() {
    const QString file = fresh();
    Journal(file).count();
    std::unique_ptr<QProcess> a(startRecorder(file, 150, QStringLiteral("A")));
    std::unique_ptr<QProcess> b(startRecorder(file, 150, QStringLiteral("B")));
    QVERIFY(a->waitForFinished(60000) && b->waitForFinished(60000));
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->exitCode(), 0);
    QCOMPARE(committed(*a).size(), 150);
    QCOMPARE(committed(*b).size(), 150);
    Journal journal(file);
    QList<int> all(150);
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(numbersInNotes(journal, QStringLiteral("A")), all);
    QCOMPARE(numbersInNotes(journal, QStringLiteral("B")), all);
    QCOMPARE(journal.count(), 300);
  }

  // A recording program killed at a random moment, twenty times: the file is whole each time,
  // every entry it had committed is there, and at most the one it was writing is not.
  void killedWhileRecording() {
    const QString file = fresh();
    Journal(file).count();
    for (int round = 0; round < 20; ++round) {
      const QString tag = QStringLiteral("K%1").arg(round);
      std::unique_ptr<QProcess> recorder(startRecorder(file, 0, tag));
      QVERIFY(recorder->waitForReadyRead(10000));
      QTest::qWait(static_cast<int>(QRandomGenerator::global()->bounded(5, 120)));
      recorder->kill();
      QVERIFY(recorder->waitForFinished(10000));
      const QList<int> done = committed(*recorder);
      QCOMPARE(integrity(file), QStringLiteral("ok"));
      Journal journal(file);
      QVERIFY(journal.movedAsideTo().isEmpty());
      const QList<int> found = numbersInNotes(journal, tag);
      QVERIFY2(found.size() == done.size() || found.size() == done.size() + 1,
               qPrintable(QStringLiteral("round %1: %2 committed, %3 found")
                              .arg(round)
                              .arg(done.size())
                              .arg(found.size())));
      for (int n : done) QVERIFY(found.contains(n));
    }
  }
};

namespace {

// --record FILE COUNT TAG: adds COUNT entries (0: until killed), noted "TAG n", printing n once
// each is committed.
int record(const QString& file, int count, const QString& tag) {
  try {
    Journal journal(file);
    for (int n = 0; count == 0 || n < count; ++n) {
      journal.add(journalEntry(kNoon + n, n % 7, 0, QString(), QStringLiteral("%1 %2").arg(tag).arg(n)));
      std::printf("%d\n", n);
      std::fflush(stdout);
    }
  } catch (const JournalError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}

// --fill FOLDER on a small tmpfs: records until the disk is full, then looks at the file again.
// Prints "full N intact M", N entries written before the refusal and M found afterwards.
int fill(const QString& folder) {
  const QString file = folder + QStringLiteral("/journal.sqlite");
  int written = 0;
  try {
    Journal journal(file);
    for (; written < 100000; ++written)
      journal.add(journalEntry(kNoon + written, 1, 2, "中平", QString(300, u'问')));
    std::printf("never full\n");
    return 1;
  } catch (const JournalError& error) {
    std::printf("%s %d ", error.kind() == JournalError::Kind::Full ? "full" : error.what(), written);
  }
  std::printf("%s %d\n", qPrintable(integrity(file) == QStringLiteral("ok") ? "intact" : integrity(file)),
              Journal(file).count());
  return 0;
}

// --read-only FOLDER on a tmpfs: one entry written, the disk mounted read-only and a second one
// refused, then the disk writable again and the journal read. Prints "read-only kept N".
int readOnly(const QString& folder) {
  const QString file = folder + QStringLiteral("/journal.sqlite");
  Journal(file).add(journalEntry(kNoon, 1, 2, "中平", QString()));
  const auto remount = [&folder](const char* how) {
    return QProcess::execute(QStringLiteral("mount"), {"-o", QString::fromLatin1(how), folder}) == 0;
  };
  if (!remount("remount,ro")) {
    std::printf("no remount\n");
    return 1;
  }
  try {
    Journal journal(file);
    journal.add(journalEntry(kNoon, 1, 3, "中平", QString()));
    std::printf("written\n");
    return 1;
  } catch (const JournalError& error) {
    std::printf("%s kept ", error.kind() == JournalError::Kind::ReadOnly ? "read-only" : error.what());
  }
  if (!remount("remount,rw")) {
    std::printf("no remount\n");
    return 1;
  }
  std::printf("%d\n", Journal(file).count());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The times in the texts are local: this test's are read in UTC.
  qputenv("TZ", "UTC");
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.value(1) == QStringLiteral("--record"))
    return record(arguments.value(2), arguments.value(3).toInt(), arguments.value(4));
  if (arguments.value(1) == QStringLiteral("--fill")) return fill(arguments.value(2));
  if (arguments.value(1) == QStringLiteral("--read-only")) return readOnly(arguments.value(2));
  TestJournal test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_journal.moc"
