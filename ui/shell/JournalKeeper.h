#pragma once
// The main window's hold on the journal (求签记录): opens the file when first needed and reads it
// for damage shortly after, records the readings while recording is on, and tells the user, in a
// box over the window at hand, when the journal was moved aside or could not be written. A failed
// write never stops the reading.

#include "core/shell/Journal.h"

#include <QString>

#include <memory>

class IniFile;
class QWidget;

class JournalKeeper final {
 public:
  // How long after the opening the whole file is read for damage.
  static constexpr int kVerifyDelayMs = 250;

  // fileName: where the journal lies; settings: the settings file, for whether to record.
  JournalKeeper(QString fileName, IniFile& settings);
  ~JournalKeeper();

  bool recording() const;
  void setRecording(bool on);

  // What the user is told when an operation on the journal failed.
  enum class Operation { Open, Record, Note, Remove, Restore, Clear };

  // The journal, opened the first time; nothing, after telling the user why and what of the
  // operation was not done, when it cannot be.
  Journal* journal(QWidget* owner, Operation operation = Operation::Open);
  // Adds the entry while recording is on.
  void record(const JournalEntry& entry, QWidget* owner);

  static QString problemText(const JournalError& error, const QString& fileName, Operation operation);
  void tell(const JournalError& error, Operation operation, QWidget* owner) const;

 private:
  void verify(QWidget* owner);
  void tellMovedAside(QWidget* owner) const;

  QString m_fileName;
  IniFile& m_settings;
  std::unique_ptr<Journal> m_journal;
};
