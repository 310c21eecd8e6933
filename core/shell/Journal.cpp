/*
 * Keeps the journal of drawn lots in an SQLite file through Qt's SQL classes. Opening checks the
 * file's version, creates or migrates the tables, and moves a damaged file aside to start a new
 * one. Statements with failures to report go through run, which turns them into JournalError;
 * changes of several statements are held together by Transaction. Writers emit changed, while
 * changedElsewhere detects commits from other connections. Views are meant to ask ids for an order
 * first and entries for the rows, and take their totals from the tally that triggers maintain.
 */
#include "core/shell/Journal.h"

#include "core/content/ContentStore.h"
#include "core/divination/LotGrade.h"
#include "core/divination/QianSystems.h"
#include "core/divination/Reading.h"
#include "core/platform/Gbk.h"
#include "core/platform/Random.h"
#include "core/platform/Script.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

using Kind = JournalError::Kind;

// Version 1 kept the lot and the note; version 2 added the grade, the cups, the note's search key
// and the tally. AUTOINCREMENT never gives an id twice, so a removed entry can come back under its own.
const char* const kSchema[] = {
    "CREATE TABLE entries ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " at INTEGER NOT NULL,"
    " system INTEGER NOT NULL,"
    " lot_index INTEGER NOT NULL,"
    " lot_number INTEGER NOT NULL,"
    " label TEXT NOT NULL,"
    " grade TEXT NOT NULL DEFAULT '',"
    " cups_needed INTEGER,"
    " casts INTEGER,"
    " holy_cups INTEGER,"
    " looked_up INTEGER NOT NULL DEFAULT 0,"
    " note TEXT NOT NULL DEFAULT '',"
    " note_key TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX entries_at ON entries(at)",
};

// How many entries each system has of each grade, kept by the file itself as entries come and go,
// so that the counts a window opens with take no reading of the whole journal.
const char* const kTally[] = {
    "CREATE TABLE tally (system INTEGER NOT NULL, grade TEXT NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY (system, grade))",
    "CREATE TRIGGER entry_added AFTER INSERT ON entries BEGIN"
    " INSERT INTO tally VALUES (NEW.system, NEW.grade, 1)"
    " ON CONFLICT (system, grade) DO UPDATE SET count = count + 1; END",
    "CREATE TRIGGER entry_removed AFTER DELETE ON entries BEGIN"
    " UPDATE tally SET count = count - 1 WHERE system = OLD.system AND grade = OLD.grade; END",
};

// Brings the entries table to the columns kSchema creates. SQLite adds a NOT NULL column to a
// table with rows only when it has a default that is not NULL, so the texts start empty and
// migrateFromVersion1 fills them.
const char* const kFromVersion1[] = {
    "ALTER TABLE entries ADD COLUMN grade TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE entries ADD COLUMN cups_needed INTEGER",
    "ALTER TABLE entries ADD COLUMN casts INTEGER",
    "ALTER TABLE entries ADD COLUMN holy_cups INTEGER",
    "ALTER TABLE entries ADD COLUMN note_key TEXT NOT NULL DEFAULT ''",
    "CREATE INDEX IF NOT EXISTS entries_at ON entries(at)",
};

// entryOf reads these by position, so the order here and the indexes there must change together.
const QString kEntryColumns = QStringLiteral(
    "id, at, system, lot_index, lot_number, label, grade, cups_needed, casts, holy_cups, looked_up, note");

// Enough ids for one statement, well below SQLite's limit of bound values.
constexpr qsizetype kIdsPerStatement = 500;

Kind kindOf(const QSqlError& error) {
  // The low byte holds the primary code even if an extended one is reported: 261, a form of busy,
  // gives 5. A code that is no number reads as 0 and ends as Other.
  switch (error.nativeErrorCode().toInt() & 0xff) {  // SQLite's primary result code
    case 13: return Kind::Full;                      // SQLITE_FULL
    case 3:                                          // SQLITE_PERM
    case 8:                                          // SQLITE_READONLY
    case 14: return Kind::ReadOnly;                  // SQLITE_CANTOPEN: no file can be made
    case 5:                                          // SQLITE_BUSY
    case 6: return Kind::Busy;                       // SQLITE_LOCKED
    case 11:                                         // SQLITE_CORRUPT
    case 26: return Kind::Damaged;                   // SQLITE_NOTADB
    default: return Kind::Other;
  }
}

JournalError failure(const QString& fileName, const QSqlError& error) {
  return {kindOf(error), QStringLiteral("Journal %1: %2").arg(fileName, error.text())};
}

QString gradeOfLot(int system, int lotIndex, const ContentStore& store) {
  // System and index may come from a stored row, so they are checked before they index the table.
  // Outside it the lot simply has no grade.
  if (system < 0 || system >= kQianSystemCount || lotIndex < 0 || lotIndex >= kQianSystems[system].lotCount())
    return {};
  return lotGrade(system, fromGbk(composeReading(kQianSystems[system], lotIndex, store)));
}

QString likePattern(const QString& word) {
  // The word is folded as the note was when its note_key was stored; without that the two would
  // not meet. The backslash is doubled first, or it would double the ones added for % and _. A
  // folded 50% becomes %50\%%.
  QString escaped = scriptFolded(word);
  escaped.replace(u'\\', QStringLiteral("\\\\"))
      .replace(u'%', QStringLiteral("\\%"))
      .replace(u'_', QStringLiteral("\\_"));
  return u'%' + escaped + u'%';
}

// The filter as a WHERE clause whose values are bound, never written into the statement.
QString whereClause(const JournalFilter& filter, QVariantList& values) {
  QStringList conditions;
  // Each condition adds its value in the same step, which keeps the values in the order of the
  // question marks. System 2 with two words gives three conditions and three values. A negative
  // system means all systems.
  if (filter.system >= 0) {
    conditions << QStringLiteral("system = ?");
    values << filter.system;
  }
  static const QRegularExpression space(QStringLiteral("\\s+"));
  // Every word must occur in the note, in any order. An empty or blank filter gives no words and
  // so no condition.
  for (const QString& word : filter.noteWords.split(space, Qt::SkipEmptyParts)) {
    conditions << QStringLiteral("note_key LIKE ? ESCAPE '\\'");
    values << likePattern(word);
  }
  return conditions.isEmpty() ? QString()
                              : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

// The grades in their order as an expression: built from the program's own table only.
const QString& gradeRankExpression() {
  static const QString expression = [] {
    // A grade is ranked by its first two characters, and its position in gradesBestFirst is its
    // rank. Grades not in that list, the empty one included, get the list's size and so rank after
    // the rest. The expression is built once, on first use.
    QString cases = QStringLiteral("CASE substr(grade, 1, 2)");
    const QStringList& grades = gradesBestFirst();
    for (qsizetype i = 0; i < grades.size(); ++i)
      cases += QStringLiteral(" WHEN '%1' THEN %2").arg(grades[i]).arg(i);
    return cases + QStringLiteral(" ELSE %1 END").arg(grades.size());
  }();
  return expression;
}

QString orderClause(const JournalOrder& order) {
  const QString direction = order.ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
  QString key;
  switch (order.column) {
    case JournalColumn::When:
      // The id follows the same direction as the time, so entries of the same second reverse with
      // the others.
      return QStringLiteral(" ORDER BY at") + direction + QStringLiteral(", id") + direction;
    case JournalColumn::System: key = QStringLiteral("system"); break;
    case JournalColumn::Lot: key = QStringLiteral("lot_number"); break;
    case JournalColumn::Grade: key = gradeRankExpression(); break;
    case JournalColumn::Cups: key = QStringLiteral("casts"); break;
    case JournalColumn::How: key = QStringLiteral("looked_up"); break;
    case JournalColumn::Note: key = QStringLiteral("note_key"); break;
  }
  // Within one system, grade or note the newest come first.
  return QStringLiteral(" ORDER BY ") + key + direction + QStringLiteral(", at DESC, id DESC");
}

QString placeholders(qsizetype count) {
  QStringList marks;
  // Three gives ?,?,? for an IN list or a VALUES list.
  marks.fill(QStringLiteral("?"), count);
  return marks.join(u',');
}

JournalEntry entryOf(const QSqlQuery& row) {
  JournalEntry entry;
  entry.id = row.value(0).toLongLong();
  entry.at = row.value(1).toLongLong();
  entry.system = row.value(2).toInt();
  entry.lotIndex = row.value(3).toInt();
  entry.lotNumber = row.value(4).toInt();
  entry.label = row.value(5).toString();
  entry.grade = row.value(6).toString();
  // cups_needed alone tells whether there were cups: valuesOf writes all three columns or leaves
  // all three NULL.
  if (!row.value(7).isNull())
    entry.cups = JournalCups{row.value(7).toInt(), row.value(8).toInt(), row.value(9).toInt()};
  entry.lookedUp = row.value(10).toBool();
  entry.note = row.value(11).toString();
  return entry;
}

// Qt binds a null text as NULL; the journal's texts are empty instead.
QString text(const QString& value) { return value.isNull() ? QStringLiteral("") : value; }

QVariantList valuesOf(const JournalEntry& entry) {
  // The order is that of kInsertColumns. An invalid QVariant is bound as NULL. The search key is
  // derived from the note here, so an inserted entry cannot have a key that differs from its note.
  const QVariant none;
  return {entry.at,
          entry.system,
          entry.lotIndex,
          entry.lotNumber,
          text(entry.label),
          text(entry.grade),
          entry.cups ? QVariant(entry.cups->needed) : none,
          entry.cups ? QVariant(entry.cups->casts) : none,
          entry.cups ? QVariant(entry.cups->holyCups) : none,
          entry.lookedUp ? 1 : 0,
          text(entry.note),
          text(scriptFolded(entry.note))};
}

// Twelve columns, the number add asks placeholders for; restore puts the id in front and asks for
// thirteen.
const QString kInsertColumns = QStringLiteral(
    "at, system, lot_index, lot_number, label, grade, cups_needed, casts, holy_cups, looked_up, note, "
    "note_key");

// Gives each Journal a connection name of its own. Qt keeps connections in a list by name, and
// adding one under a name in use would remove the earlier one.
int gConnections = 0;

}  // namespace

JournalError::JournalError(Kind kind, const QString& message) : Exception(message), m_kind(kind) {}

JournalEntry readingEntry(int system, int lotIndex, const ContentStore& store) {
  // The system must be a valid index here, as its table row is read before gradeOfLot checks
  // anything. The id, the cups, the note and lookedUp keep their defaults for the caller to fill
  // in.
  JournalEntry entry;
  entry.at = calendarSeconds();
  entry.system = system;
  entry.lotIndex = lotIndex;
  // With a firstLotNo of 1, index 0 becomes lot number 1.
  entry.lotNumber = lotIndex + kQianSystems[system].firstLotNo;
  entry.label = lotLabel(kQianSystems[system], lotIndex);
  entry.grade = gradeOfLot(system, lotIndex, store);
  return entry;
}

JournalLimits& journalLimitsOverride() {
  // One set of limits for the process, changed through the reference. A Journal looks at it while
  // opening, so a later change does not reach one already open.
  static JournalLimits limits;
  return limits;
}

// --- statements

namespace {

// Runs one statement with its values bound; throws JournalError when it fails.
QSqlQuery run(const QString& connection, const QString& fileName, const QString& sql,
              const QVariantList& values = {}) {
  // The false keeps Qt from opening a closed connection by itself. Forward only spares Qt from
  // caching rows already passed, so callers may only step ahead with next.
  QSqlQuery query(QSqlDatabase::database(connection, false));
  query.setForwardOnly(true);
  if (!query.prepare(sql)) throw failure(fileName, query.lastError());
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec()) throw failure(fileName, query.lastError());
  return query;
}

// BEGIN IMMEDIATE takes the write lock at once, so two programs never both read and then both
// wait for each other to write; a transaction not committed is rolled back.
class Transaction final {
 public:
  Transaction(const QString& connection, const QString& fileName)
      : m_connection(connection), m_fileName(fileName) {
    // If this throws, the object was never built and its destructor does not run, so there is no
    // rollback of a transaction that never began.
    run(m_connection, m_fileName, QStringLiteral("BEGIN IMMEDIATE"));
  }
  ~Transaction() {
    // Executed directly and not through run, because an exception must not leave a destructor,
    // least of all while another one is on its way.
    if (m_open) QSqlQuery(QSqlDatabase::database(m_connection, false)).exec(QStringLiteral("ROLLBACK"));
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit() {
    // m_open is cleared only after COMMIT succeeded; when it throws, the destructor still rolls
    // back.
    run(m_connection, m_fileName, QStringLiteral("COMMIT"));
    m_open = false;
  }

 private:
  QString m_connection;
  QString m_fileName;
  bool m_open = true;
};

}  // namespace

// --- opening

Journal::Journal(const QString& fileName)
    : m_fileName(fileName), m_connection(QStringLiteral("journal-%1").arg(++gConnections)) {
  openFile();
}

Journal::~Journal() { closeConnection(); }

void Journal::openFile() {
  // SQLite creates a missing file but not its folder.
  if (!QDir().mkpath(QFileInfo(m_fileName).absolutePath()))
    throw JournalError(Kind::ReadOnly,
                       QStringLiteral("Journal %1: the folder cannot be made").arg(m_fileName));
  try {
    openConnection();
    prepareSchema();
    return;
  } catch (const JournalError& error) {
    // Only a damaged file is replaced. A busy, read-only or newer one is intact, so the error goes
    // to the caller and the file stays where it is.
    if (error.kind() != Kind::Damaged) throw;
  }
  // The connection is closed before the file is renamed, as SQLite would otherwise go on writing
  // to the moved file. The second attempt has no handler: if a new file fails too, the error
  // reaches the caller.
  closeConnection();
  moveAside();
  openConnection();
  prepareSchema();
}

void Journal::openConnection() {
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
    throw JournalError(Kind::Unavailable, QStringLiteral("Journal %1: no QSQLITE driver").arg(m_fileName));
  const QFileInfo file(m_fileName);
  // A folder or other thing in the file's place is no journal.
  if (file.exists() && !file.isFile())
    throw JournalError(Kind::Damaged, QStringLiteral("Journal %1: not a file").arg(m_fileName));
  QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
  database.setDatabaseName(m_fileName);
  // Options take effect only when set before open. With the timeout SQLite keeps trying for a
  // locked file that long before it reports busy.
  QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
  if (journalLimitsOverride().readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
  database.setConnectOptions(options);
  if (database.open()) return;
  const QSqlError error = database.lastError();
  throw JournalError(file.exists() ? Kind::Damaged : kindOf(error),
                     QStringLiteral("Journal %1: %2").arg(m_fileName, error.text()));
}

void Journal::closeConnection() {
  // There may be none: openConnection can throw before it adds one, and openFile then still calls
  // this.
  if (!QSqlDatabase::contains(m_connection)) return;
  // The handle is a temporary that ends with this statement. Qt warns about a connection removed
  // while a handle or query still uses it, so callers must have let go of theirs.
  QSqlDatabase::database(m_connection, false).close();
  QSqlDatabase::removeDatabase(m_connection);
}

void Journal::prepareSchema() {
  // A file SQLite cannot read fails at its first page already; damage further in is for verify().
  const auto version = [this] {
    QSqlQuery query = run(m_connection, m_fileName, QStringLiteral("PRAGMA user_version"));
    return query.next() ? query.value(0).toInt() : 0;
  };
  const auto hasTables = [this] {
    QSqlQuery query = run(m_connection, m_fileName, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    return query.next() && query.value(0).toInt() > 0;
  };
  // Nothing is written to a file that is no journal of this version or an earlier one.
  if (version() > kSchemaVersion)
    throw JournalError(Kind::Newer, QStringLiteral("Journal %1: version %2").arg(m_fileName).arg(version()));
  if (version() == 0 && hasTables())
    throw JournalError(Kind::Damaged, QStringLiteral("Journal %1: not a journal").arg(m_fileName));

  // The log mode stays with the file; a file that cannot be written keeps its mode and is read.
  QSqlQuery(QSqlDatabase::database(m_connection, false)).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
  // This setting belongs to the connection, not the file, so it is made at every opening. With the
  // log mode, FULL syncs the log at each commit, so a committed entry survives a power failure.
  run(m_connection, m_fileName, QStringLiteral("PRAGMA synchronous=FULL"));
  if (const int limit = journalLimitsOverride().pageLimit; limit > 0)
    run(m_connection, m_fileName, QStringLiteral("PRAGMA max_page_count=%1").arg(limit));

  // The version is read before the transaction so that an up-to-date file opens without asking for
  // the write lock.
  if (version() < kSchemaVersion) {
    Transaction transaction(m_connection, m_fileName);
    // Another program may have made or migrated it since the first look.
    if (version() == 0) {
      for (const char* statement : kSchema) run(m_connection, m_fileName, QString::fromLatin1(statement));
      for (const char* statement : kTally) run(m_connection, m_fileName, QString::fromLatin1(statement));
    } else if (version() == 1) {
      migrateFromVersion1();
    }
    // The version is part of the transaction, like the tables. A process killed halfway leaves the
    // file at its old version, and the next opening starts the step afresh.
    run(m_connection, m_fileName, QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
    transaction.commit();
  }
  // The starting point for changedElsewhere.
  m_dataVersion = dataVersion();
}

// The grades come from the lots' texts, the search keys from the notes; cups were never kept.
void Journal::migrateFromVersion1() {
  for (const char* statement : kFromVersion1) run(m_connection, m_fileName, QString::fromLatin1(statement));
  QSqlQuery rows =
      run(m_connection, m_fileName, QStringLiteral("SELECT id, system, lot_index, note FROM entries"));
  // Collected first and written afterwards, because SQLite does not define what a running SELECT
  // returns once its table is changed.
  QList<QVariantList> updates;
  while (rows.next()) {
    // The row's id comes last, to match the WHERE at the end of the UPDATE.
    updates.append({text(gradeOfLot(rows.value(1).toInt(), rows.value(2).toInt(), content())),
                    text(scriptFolded(rows.value(3).toString())), rows.value(0)});
  }
  for (const QVariantList& values : updates)
    run(m_connection, m_fileName, QStringLiteral("UPDATE entries SET grade = ?, note_key = ? WHERE id = ?"),
        values);
  // The tally comes after the grades are in place, because its triggers follow inserts and
  // deletions but not updates. Rows already in the table fired no trigger, so the statement below
  // counts them once.
  for (const char* statement : kTally) run(m_connection, m_fileName, QString::fromLatin1(statement));
  run(m_connection, m_fileName,
      QStringLiteral("INSERT INTO tally SELECT system, grade, count(*) FROM entries GROUP BY system, grade"));
}

// Beside the file, named with the day: journal-2025-03-01.sqlite, then journal-2025-03-01-2.sqlite.
void Journal::moveAside() {
  const QFileInfo file(m_fileName);
  const QString day =
      QDateTime::fromSecsSinceEpoch(calendarSeconds()).date().toString(QStringLiteral("yyyy-MM-dd"));
  // completeBaseName drops only the last suffix, which is put back after the day.
  const QString stem = file.absolutePath() + u'/' + file.completeBaseName() + u'-' + day;
  const QString suffix = u'.' + file.suffix();
  QString aside = stem + suffix;
  // exists follows links and says false for one whose target is gone, so links are asked about
  // separately. Such a name is taken too.
  for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
    aside = stem + u'-' + QString::number(n) + suffix;
  // The database goes first: if it cannot be moved, the log has not been separated from it.
  if (!QDir().rename(m_fileName, aside))
    throw JournalError(Kind::ReadOnly, QStringLiteral("Journal %1: cannot be moved aside").arg(m_fileName));
  // The log holds the file's last writes and goes with it; the shared-memory index is rebuilt.
  if (QFileInfo::exists(m_fileName + QStringLiteral("-wal")))
    QDir().rename(m_fileName + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
  QFile::remove(m_fileName + QStringLiteral("-shm"));
  // Set only after the move succeeded, so it names a file that was really put aside.
  m_movedAsideTo = aside;
}

bool Journal::verify() {
  QSqlQuery check(QSqlDatabase::database(m_connection, false));
  // quick_check returns a single row with ok for a sound file, else rows describing the damage.
  const bool whole = check.exec(QStringLiteral("PRAGMA quick_check")) && check.next() &&
                     check.value(0).toString() == QStringLiteral("ok");
  // Lets go of the query, which would otherwise still use the connection when closeConnection
  // removes it.
  check = QSqlQuery();
  if (whole) return false;
  closeConnection();
  moveAside();
  openConnection();
  prepareSchema();
  // The journal is a new, empty one now, so whatever was shown from the old file no longer holds.
  emit changed();
  return true;
}

int Journal::dataVersion() const {
  // SQLite changes this number when another connection, in this program or a different one, has
  // committed to the file. Commits of this connection leave it as it is, and only values read on
  // the same connection can be compared.
  QSqlQuery query = run(m_connection, m_fileName, QStringLiteral("PRAGMA data_version"));
  return query.next() ? query.value(0).toInt() : 0;
}

bool Journal::changedElsewhere() {
  const int now = dataVersion();
  if (now == m_dataVersion) return false;
  // Remembered at once, so several commits between two calls are reported once, and the next call
  // answers false until there is another.
  m_dataVersion = now;
  return true;
}

// --- writing

qint64 Journal::add(const JournalEntry& entry) {
  // A single statement is a transaction of its own and includes its trigger, so the entry and its
  // tally count are stored together or not at all. The entry's own id is ignored; the file assigns
  // one.
  const QSqlQuery query =
      run(m_connection, m_fileName,
          QStringLiteral("INSERT INTO entries(%1) VALUES (%2)").arg(kInsertColumns, placeholders(12)),
          valuesOf(entry));
  emit changed();
  return query.lastInsertId().toLongLong();
}

void Journal::setNote(qint64 id, const QString& note) {
  // The key is renewed with the note, or searches would go on finding the old words. System and
  // grade are untouched, so the tally needs no change. An unknown id changes no row and is no
  // error.
  run(m_connection, m_fileName, QStringLiteral("UPDATE entries SET note = ?, note_key = ? WHERE id = ?"),
      {text(note), text(scriptFolded(note)), id});
  emit changed();
}

QList<JournalEntry> Journal::remove(const QList<qint64>& ids) {
  // Read before they are deleted and returned with their ids, in the form restore takes to bring
  // them back.
  QList<JournalEntry> removed = entries(ids);
  Transaction transaction(m_connection, m_fileName);
  // 1200 ids make three statements of 500, 500 and 200. The transaction around them means that
  // either all go or none do.
  for (qsizetype from = 0; from < ids.size(); from += kIdsPerStatement) {
    const QList<qint64> part = ids.mid(from, kIdsPerStatement);
    QVariantList values;
    for (qint64 id : part) values << id;
    run(m_connection, m_fileName,
        QStringLiteral("DELETE FROM entries WHERE id IN (%1)").arg(placeholders(part.size())), values);
  }
  transaction.commit();
  emit changed();
  return removed;
}

void Journal::restore(const QList<JournalEntry>& entries) {
  Transaction transaction(m_connection, m_fileName);
  // OR IGNORE passes over an entry whose id is still in the file, so restoring twice does no harm.
  // An ignored row fires no insert trigger and is not counted again.
  const QString sql = QStringLiteral("INSERT OR IGNORE INTO entries(id, %1) VALUES (%2)")
                          .arg(kInsertColumns, placeholders(13));
  for (const JournalEntry& entry : entries)
    run(m_connection, m_fileName, sql, QVariantList{entry.id} + valuesOf(entry));
  transaction.commit();
  emit changed();
}

void Journal::clear() {
  // The delete trigger runs for each row and brings the counts down to zero. The tally's own rows
  // remain, which is why counts skips those without entries.
  run(m_connection, m_fileName, QStringLiteral("DELETE FROM entries"));
  emit changed();
}

// --- reading

QList<qint64> Journal::ids(const JournalFilter& filter, const JournalOrder& order, int limit) const {
  QVariantList values;
  // whereClause fills values while the text is put together. The ORDER BY that follows has no
  // bound values, so nothing has to be added after them.
  QString sql = QStringLiteral("SELECT id FROM entries") + whereClause(filter, values) + orderClause(order);
  // A negative limit means all entries; 0 gives none.
  if (limit >= 0) sql += QStringLiteral(" LIMIT %1").arg(limit);
  QSqlQuery query = run(m_connection, m_fileName, sql, values);
  QList<qint64> ids;
  while (query.next()) ids.append(query.value(0).toLongLong());
  return ids;
}

QList<JournalEntry> Journal::entries(const QList<qint64>& ids) const {
  // An IN list returns rows in no promised order, so they are gathered by id first and put in the
  // caller's order below.
  QHash<qint64, JournalEntry> found;
  for (qsizetype from = 0; from < ids.size(); from += kIdsPerStatement) {
    const QList<qint64> part = ids.mid(from, kIdsPerStatement);
    QVariantList values;
    for (qint64 id : part) values << id;
    QSqlQuery query = run(m_connection, m_fileName,
                          QStringLiteral("SELECT %1 FROM entries WHERE id IN (%2)")
                              .arg(kEntryColumns, placeholders(part.size())),
                          values);
    while (query.next()) {
      const JournalEntry entry = entryOf(query);
      found.insert(entry.id, entry);
    }
  }
  QList<JournalEntry> entries;
  entries.reserve(found.size());
  for (qint64 id : ids) {
    // An id no longer in the file, perhaps removed by another program, is left out, so the result
    // can be shorter than ids. An id asked for twice appears twice.
    if (const auto at = found.constFind(id); at != found.constEnd()) entries.append(*at);
  }
  return entries;
}

int Journal::count() const {
  // The sum over an empty tally is NULL, which coalesce turns into 0.
  QSqlQuery query =
      run(m_connection, m_fileName, QStringLiteral("SELECT coalesce(sum(count), 0) FROM tally"));
  return query.next() ? query.value(0).toInt() : 0;
}

// From the tally, unless the note's words must be read: then in one pass over the entries.
JournalCounts Journal::counts(const JournalFilter& filter) const {
  QVariantList values;
  const QString sql =
      filter.noteWords.trimmed().isEmpty()
          ? QStringLiteral("SELECT system, grade, count FROM tally") + whereClause(filter, values)
          : QStringLiteral("SELECT system, grade, count(*) FROM entries") + whereClause(filter, values) +
                QStringLiteral(" GROUP BY system, grade");
  QSqlQuery query = run(m_connection, m_fileName, sql, values);
  JournalCounts counts;
  while (query.next()) {
    const int count = query.value(2).toInt();
    // Tally rows whose entries have all been removed stay at 0. Skipping them keeps empty systems
    // and grades out of the result.
    if (count <= 0) continue;
    counts.bySystem[query.value(0).toInt()] += count;
    // Grades are summed by what leadingGrade returns, so stored grades with the same leading part
    // share one count. The rows come per system and grade, hence the adding in both tables.
    counts.byGrade[leadingGrade(query.value(1).toString())] += count;
    counts.total += count;
  }
  return counts;
}
