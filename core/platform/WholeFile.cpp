/*
 * Replaces files by writing the new content beside the target and moving it into place when it is
 * complete. writeWholeFile tries an unnamed file first and falls back to a hidden named one;
 * PendingFile always uses the named kind, because its writer needs a path. Both ways share the
 * locking: a writer holds an flock on its file, the kernel drops it when the process dies, and
 * removeLeftovers takes a hidden file it can lock as abandoned.
 */
#include "core/platform/WholeFile.h"

#include "core/platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// hiddenPath builds names from these and removeLeftovers recognises them by the same values; a
// change to the form of the name has to reach both.
const QString kSuffix = QStringLiteral(".part");
constexpr int kTagLength = 6;
constexpr int kAttempts = 64;

// The file the bytes go to: a symbolic link's target rather than the link.
QString finalPath(const QString& target) {
  // Renaming over a link would replace the link itself and leave the file it points to unchanged.
  const QFileInfo info(target);
  return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

QString hiddenPath(const QString& target) {
  static const QString letters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
  QString tag;
  for (int i = 0; i < kTagLength; ++i) tag += letters[QRandomGenerator::global()->bounded(letters.size())];
  const QFileInfo info(target);
  // In the target's own folder, because rename works only within one file system. For letter.txt
  // the name may be .letter.txt.aB3xZ9.part.
  return info.dir().filePath(u'.' + info.fileName() + u'.' + tag + kSuffix);
}

// Whether path still names the open file, by device and inode. A name that is gone fails the stat
// and gives false.
bool sameFile(int descriptor, const QString& path) {
  struct stat byName {};
  struct stat byDescriptor {};
  return ::stat(QFile::encodeName(path).constData(), &byName) == 0 &&
         ::fstat(descriptor, &byDescriptor) == 0 && byName.st_dev == byDescriptor.st_dev &&
         byName.st_ino == byDescriptor.st_ino;
}

// A new hidden file beside target, locked; -1 when the folder refuses one.
int openHidden(const QString& target, QString* path) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const QString name = hiddenPath(target);
    // O_EXCL refuses a name already in use, so another writer's file is never opened here; only
    // that case is worth a new random name.
    const int descriptor =
        ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // A removal of leftovers that came between the creation and the lock has taken the name away.
    if (::flock(descriptor, LOCK_EX) != 0 || !sameFile(descriptor, name)) {
      ::close(descriptor);
      continue;
    }
    *path = name;
    return descriptor;
  }
  return -1;
}

// A file without a name in target's folder, locked; -1 where the file system has none.
int openUnnamed(const QString& target) {
  if (namedFilesOnlyOverride()) return -1;
  // O_TMPFILE takes the folder, not a file name.
  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
  const int descriptor = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  // Locked before it has a name, so the lock is already held when a hidden name first appears in
  // the folder.
  if (descriptor >= 0) ::flock(descriptor, LOCK_EX);
  return descriptor;
}

bool writeAll(int descriptor, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    // A write may take only part of the bytes or be interrupted by a signal; the loop goes on from
    // where it stopped.
    const ssize_t written = ::write(descriptor, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= written;
  }
  // The content is on disk before the file gets its final name; otherwise a power failure after
  // the rename could leave the target short or empty.
  return ::fdatasync(descriptor) == 0;
}

// The replaced file's permissions on the new one, as a save keeps them.
void keepPermissions(int descriptor, const QString& target) {
  struct stat existing {};
  // Without an existing target the new file keeps the mode it was created with, 0666 less the
  // umask. fchmod is not subject to the umask, so the old mode comes over exactly; the mask 07777
  // drops the file type bits.
  if (::stat(QFile::encodeName(target).constData(), &existing) == 0)
    ::fchmod(descriptor, existing.st_mode & 07777);
}

bool linkUnnamed(int descriptor, const QString& path) {
  // The entry in /proc is itself a symbolic link to the open file, so AT_SYMLINK_FOLLOW is needed
  // to link the file and not the entry.
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor);
  return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(path).constData(),
                  AT_SYMLINK_FOLLOW) == 0;
}

bool renameOver(const QString& from, const QString& to) {
  return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Gives the unnamed file the target's name: at once when there is no target yet, else by a hidden
// name renamed over it.
bool commitUnnamed(int descriptor, const QString& target) {
  // linkat never replaces an existing name, so EEXIST means there is a target to rename over. Any
  // other error goes back to the caller, who reads errno.
  if (linkUnnamed(descriptor, target)) return true;
  if (errno != EEXIST) return false;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const QString name = hiddenPath(target);
    if (!linkUnnamed(descriptor, name)) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (renameOver(name, target)) return true;
    ::unlink(QFile::encodeName(name).constData());
    return false;
  }
  return false;
}

WholeFileResult writeNamed(const QString& target, const QByteArray& bytes) {
  QString name;
  const int descriptor = openHidden(target, &name);
  if (descriptor < 0) return WholeFileResult::CannotCreate;
  keepPermissions(descriptor, target);
  // Renamed while the descriptor is open and locked, so another program's removeLeftovers cannot
  // take the hidden file before it has become the target.
  const bool written = writeAll(descriptor, bytes) && renameOver(name, target);
  if (!written) ::unlink(QFile::encodeName(name).constData());
  ::close(descriptor);
  return written ? WholeFileResult::Written : WholeFileResult::CannotWrite;
}

}  // namespace

WholeFileResult writeWholeFile(const QString& target, const QByteArray& bytes) {
  const QString path = finalPath(target);
  // Done before this write makes a file of its own, so what a killed write left goes even if this
  // one fails.
  removeLeftovers(path);
  const int descriptor = openUnnamed(path);
  // No unnamed file for whatever reason leads to the named way, which is also the only one that
  // reports CannotCreate.
  if (descriptor < 0) return writeNamed(path, bytes);
  keepPermissions(descriptor, path);
  const bool written = writeAll(descriptor, bytes);
  const bool committed = written && commitUnnamed(descriptor, path);
  // Kept at once, because close may change errno.
  const int error = errno;
  ::close(descriptor);
  if (committed) return WholeFileResult::Written;
  // Without /proc an unnamed file cannot be given a name: the named way then.
  if (written && error == ENOENT) return writeNamed(path, bytes);
  return WholeFileResult::CannotWrite;
}

PendingFile::PendingFile(const QString& target) : m_target(finalPath(target)) {
  removeLeftovers(m_target);
  // When this fails, m_descriptor stays -1 and m_path empty, which isValid reports. The descriptor
  // is kept for the lock and the final fsync; the content is written through path() by someone
  // else.
  m_descriptor = openHidden(m_target, &m_path);
  if (m_descriptor >= 0) keepPermissions(m_descriptor, m_target);
}

PendingFile::~PendingFile() {
  if (m_descriptor < 0) return;
  // After a commit the hidden name no longer exists; before one it is removed while the lock is
  // still held.
  if (!m_committed) ::unlink(QFile::encodeName(m_path).constData());
  ::close(m_descriptor);
}

bool PendingFile::commit() {
  if (m_descriptor < 0 || m_committed) return false;
  // fsync works on the file, not the descriptor, so it covers what the other writer wrote by name.
  // That writer must have finished by now. On failure m_committed stays false and the destructor
  // removes the file; after success a second call returns false.
  m_committed = ::fsync(m_descriptor) == 0 && renameOver(m_path, m_target);
  return m_committed;
}

void removeLeftovers(const QString& target) {
  const QFileInfo info(target);
  const QRegularExpression leftover(QRegularExpression::anchoredPattern(
      QStringLiteral("\\.") + QRegularExpression::escape(info.fileName()) +
      QStringLiteral("\\.[A-Za-z0-9]{%1}").arg(kTagLength) + QRegularExpression::escape(kSuffix)));
  const QDir folder = info.dir();
  // The wildcard only narrows the list. For a.txt it also finds .a.txt.bak.Ab12Cd.part, which
  // belongs to a.txt.bak; the stricter expression above rejects it. Names starting with a dot are
  // listed only with QDir::Hidden.
  const QStringList candidates =
      folder.entryList({u'.' + info.fileName() + QStringLiteral(".*") + kSuffix}, QDir::Files | QDir::Hidden);
  for (const QString& name : candidates) {
    if (!leftover.match(name).hasMatch()) continue;
    const QString path = folder.filePath(name);
    // Reading access is enough to take an flock, and O_NOFOLLOW makes a symbolic link fail to
    // open.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) continue;
    // A writer that lives holds its lock.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && sameFile(descriptor, path)) {
      ::unlink(QFile::encodeName(path).constData());
    }
    ::close(descriptor);
  }
}

bool& namedFilesOnlyOverride() {
  // One flag for the whole process, changed through the returned reference.
  static bool namedOnly = false;
  return namedOnly;
}

void saveWholeFile(const QString& target, const QByteArray& bytes) {
  switch (writeWholeFile(target, bytes)) {
    case WholeFileResult::Written: return;
    // The exceptions carry the name the caller gave, not the link's resolved target.
    case WholeFileResult::CannotCreate: throw FileCreateError(target);
    case WholeFileResult::CannotWrite: throw FileWriteError(target);
  }
}
