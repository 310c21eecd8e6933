#pragma once
// The journal of readings (求签记录): every reading shown after a draw or a look-up, with when it
// was, the lot, the grade its text states, the cups cast for it and the user's note.
//
// One SQLite file through Qt SQL. The write-ahead log and a busy timeout let two running programs
// record into it at once; every entry is written in a transaction of its own, so a program killed
// at any moment loses at most the entry it was writing. The schema's version is the file's
// user_version; an older file is brought up to date when it is opened.

#include "core/platform/Errors.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

class ContentStore;

// The moon blocks cast for a drawn lot: the holy cups asked for in a row (0 when none were),
// every cast made in the draw dialog and the holy cups among them.
struct JournalCups {
  int needed = 0;
  int casts = 0;
  int holyCups = 0;
  bool operator==(const JournalCups&) const = default;
};

struct JournalEntry {
  qint64 id = 0;                    // given by the journal
  qint64 at = 0;                    // seconds since 1970-01-01 00:00 UTC
  int system = 0;                   // 0..6
  int lotIndex = 0;                 // in the system's lot list
  int lotNumber = 0;                // as the label reads
  QString label;                    // "第7签"
  QString grade;                    // as the lot's text states it; empty where it states none
  std::optional<JournalCups> cups;  // none for a lot looked up, or when the file did not keep them
  bool lookedUp = false;            // 查签 rather than a draw
  QString note;                     // the user's: the question before, the outcome after
  bool operator==(const JournalEntry&) const = default;
};

// The entry for a reading of lot index lotIndex of a system shown now, its grade read from the
// lot's text in store.
JournalEntry readingEntry(int system, int lotIndex, const ContentStore& store);

// A journal operation that failed, and why.
class JournalError final : public Exception {
 public:
  enum class Kind {
    Unavailable,  // no SQLite driver for Qt SQL
    Damaged,      // not a journal SQLite can read
    Newer,        // written by a later version of the program, kept as it is
    Full,         // the disk is full
    ReadOnly,     // the file or its folder cannot be written
    Busy,         // another program held it longer than the busy timeout
    Other,
  };
  JournalError(Kind kind, const QString& message);
  Kind kind() const noexcept { return m_kind; }

 private:
  Kind m_kind;
};

// The columns the journal lists and sorts by.
enum class JournalColumn { When, System, Lot, Grade, Cups, How, Note };
inline constexpr int kJournalColumnCount = 7;

// Which entries a list shows: one system's (or all, -1), and those whose note holds every word
// (Simplified and Traditional forms alike).
struct JournalFilter {
  int system = -1;
  QString noteWords;
  bool operator==(const JournalFilter&) const = default;
};

struct JournalCounts {
  int total = 0;
  QMap<int, int> bySystem;     // by system index
  QMap<QString, int> byGrade;  // by leading grade, "" for none
};

struct JournalOrder {
  JournalColumn column = JournalColumn::When;
  bool ascending = false;  // newest first
  bool operator==(const JournalOrder&) const = default;
};

class Journal final : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSchemaVersion = 2;
  static constexpr int kBusyTimeoutMs = 5000;

  // Opens the file, creating it and its folder when missing and bringing an older schema up to
  // date. A file that cannot be opened, is no SQLite file or no journal is moved aside (see
  // movedAsideTo) and a new one started. Throws JournalError when no journal can be used.
  explicit Journal(const QString& fileName);
  ~Journal() override;
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  const QString& fileName() const { return m_fileName; }
  // Where a file that could not be used was last moved, at the opening or by verify()
  // ("journal-2025-03-01.sqlite" beside it), or empty.
  const QString& movedAsideTo() const { return m_movedAsideTo; }

  // Each throws JournalError and changes nothing when the write fails.
  qint64 add(const JournalEntry& entry);
  void setNote(qint64 id, const QString& note);
  // The entries removed, whole, for restore().
  QList<JournalEntry> remove(const QList<qint64>& ids);
  // Puts removed entries back under their own ids.
  void restore(const QList<JournalEntry>& entries);
  void clear();

  // The ids of the filter's entries in the order; the first limit of them when one is given.
  QList<qint64> ids(const JournalFilter& filter, const JournalOrder& order, int limit = -1) const;
  // The entries of the ids, in their order; ids no longer in the journal are left out.
  QList<JournalEntry> entries(const QList<qint64>& ids) const;
  int count() const;
  // How many entries of the filter there are, in all, of each system and of each leading grade.
  JournalCounts counts(const JournalFilter& filter) const;

  // Whether another connection (another running program) has changed the file since the last ask.
  bool changedElsewhere();

  // Reads the whole file for damage that opening it does not meet (opening reads little of it, so
  // that a long journal opens as fast as a short one). A damaged file is moved aside and a new one
  // started, as at the opening: true then. Throws JournalError when no new one can be made.
  bool verify();

 signals:
  // This journal has written to the file.
  void changed();

 private:
  void openFile();
  void openConnection();
  void closeConnection();
  void prepareSchema();
  void migrateFromVersion1();
  void moveAside();
  int dataVersion() const;

  QString m_fileName;
  QString m_connection;
  QString m_movedAsideTo;
  int m_dataVersion = 0;
};

// Limits SQLite puts on every journal opened while they are set, so that it meets a full disk or
// a read-only one exactly as it would on a real one (tests put them there with a ScopedOverride).
struct JournalLimits {
  int pageLimit = 0;      // above 0: the disk is full once the file would grow past so many pages
  bool readOnly = false;  // every write is refused as on a read-only disk
};
JournalLimits& journalLimitsOverride();
