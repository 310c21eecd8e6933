/*
 * Opens the journal file when it is first needed, keeps it open, and turns its errors into
 * messages for the user. Callers get the journal from journal() or hand a reading to record();
 * both catch a JournalError themselves and show it over the owner window. A message joins what
 * went wrong with what that means for the operation at hand. Some time after opening, the file is
 * also checked for damage, and a file moved aside is reported in either case.
 */
#include "ui/shell/JournalKeeper.h"

#include "core/shell/Settings.h"
#include "ui/platform/Modal.h"

#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

const QString kCaption = QStringLiteral("求签记录");

QString causeText(const JournalError& error, const QString& file) {
  switch (error.kind()) {
    case JournalError::Kind::Unavailable:
      return QStringLiteral("缺少 Qt 的 SQLite 驱动（Debian 软件包 libqt6sql6-sqlite），求签记录无法使用。");
    case JournalError::Kind::Damaged:
      return QStringLiteral("求签记录文件已损坏：%1\n下次启动时会把它移到一旁，另起新的记录。").arg(file);
    case JournalError::Kind::Newer:
      return QStringLiteral("求签记录文件是较新版本的澄心问道写的，本版本不能使用，文件原样保留：%1")
          .arg(file);
    case JournalError::Kind::Full: return QStringLiteral("磁盘已满，求签记录写不进去。");
    case JournalError::Kind::ReadOnly:
      return QStringLiteral("求签记录文件所在的磁盘或文件夹不能写入：%1").arg(file);
    case JournalError::Kind::Busy: return QStringLiteral("求签记录正被另一个澄心问道占用。");
    // Kinds without a text of their own show the error's own message below.
    case JournalError::Kind::Other: break;
  }
  return QStringLiteral("求签记录出错：%1").arg(error.message());
}

QString consequenceText(JournalKeeper::Operation operation) {
  switch (operation) {
    case JournalKeeper::Operation::Open: return QStringLiteral("现在打不开求签记录。");
    case JournalKeeper::Operation::Record: return QStringLiteral("这一签照常显示，只是没有记进求签记录。");
    case JournalKeeper::Operation::Note: return QStringLiteral("备注没有保存。");
    case JournalKeeper::Operation::Remove: return QStringLiteral("记录没有删除。");
    case JournalKeeper::Operation::Restore: return QStringLiteral("删除的记录没有恢复。");
    case JournalKeeper::Operation::Clear: return QStringLiteral("记录没有清空。");
  }
  return {};
}

}  // namespace

JournalKeeper::JournalKeeper(QString fileName, IniFile& settings)
    : m_fileName(std::move(fileName)), m_settings(settings) {}

JournalKeeper::~JournalKeeper() = default;

// Read from the settings at each call, so a change takes effect with the next reading.
bool JournalKeeper::recording() const { return readSetting(m_settings, settings::kRecordReadings); }

void JournalKeeper::setRecording(bool on) {
  SettingsWrite write;
  write.put(settings::kRecordReadings, on);
  write.commit(m_settings);
}

// The journal stays owned by the keeper. A null result means the user has already been told why,
// so callers just give up quietly.
Journal* JournalKeeper::journal(QWidget* owner, Operation operation) {
  if (m_journal) return m_journal.get();
  try {
    // When the constructor throws, m_journal stays empty, and the next call tries to open the file
    // again.
    m_journal = std::make_unique<Journal>(m_fileName);
  } catch (const JournalError& error) {
    tell(error, operation, owner);
    return nullptr;
  }
  if (!m_journal->movedAsideTo().isEmpty()) tellMovedAside(owner);
  // The whole file is read for damage once the window at hand has been drawn.
  QTimer::singleShot(kVerifyDelayMs, m_journal.get(),
                     [this, owner = QPointer<QWidget>(owner)] { verify(owner); });
  // The check just scheduled has the journal as its context and is dropped if the journal is
  // destroyed first. The owner is held by a QPointer, which turns null if that window is deleted
  // before the check runs.
  return m_journal.get();
}

void JournalKeeper::verify(QWidget* owner) {
  try {
    // True means that the check has moved the file aside, and the message then takes the new path
    // from the journal.
    if (m_journal->verify()) tellMovedAside(owner);
  } catch (const JournalError& error) {
    tell(error, Operation::Open, owner);
  }
}

// Needs an open journal, since the path comes from it.
void JournalKeeper::tellMovedAside(QWidget* owner) const {
  messageBox(owner,
             QStringLiteral("求签记录文件无法读取，已原样移到一旁：\n%1\n另起了一个新的求签记录。")
                 .arg(QDir::toNativeSeparators(m_journal->movedAsideTo())),
             kCaption, BoxButtons::Ok, BoxIcon::Warning);
}

void JournalKeeper::record(const JournalEntry& entry, QWidget* owner) {
  // With recording off the journal is not even opened, so a faulty file raises no message here.
  if (!recording()) return;
  Journal* journal = this->journal(owner, Operation::Record);
  if (!journal) return;
  try {
    journal->add(entry);
  } catch (const JournalError& error) {
    // The error ends here: a reading that could not be stored must not keep the caller from
    // showing it.
    tell(error, Operation::Record, owner);
  }
}

QString JournalKeeper::problemText(const JournalError& error, const QString& fileName, Operation operation) {
  // The cause comes first, then the consequence: a full disk while recording says that the disk is
  // full, and on the next line that the reading is shown but was not recorded.
  return causeText(error, QDir::toNativeSeparators(fileName)) + u'\n' + consequenceText(operation);
}

void JournalKeeper::tell(const JournalError& error, Operation operation, QWidget* owner) const {
  messageBox(owner, problemText(error, m_fileName, operation), kCaption, BoxButtons::Ok, BoxIcon::Warning);
}
