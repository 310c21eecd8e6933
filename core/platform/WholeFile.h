#pragma once
// Files written whole or not at all. The new content goes to a file of its own in the target's
// folder and takes the target's place only when complete. Where the system allows it that file
// has no name until then, so that a process killed while writing leaves nothing. Where it does
// not (and for the instant between naming the file and renaming it over the target) the file is a
// hidden one named after the target, ".NAME.XXXXXX.part", locked for as long as its writer lives;
// the next write to the same target removes those no writer holds.

#include <QByteArray>
#include <QString>

enum class WholeFileResult { Written, CannotCreate, CannotWrite };

// Replaces target (or, for a symbolic link, the file it points to) with bytes, keeping the
// permissions of the file it replaces.
WholeFileResult writeWholeFile(const QString& target, const QByteArray& bytes);

// The same for a document the user saves: throws FileCreateError or FileWriteError.
void saveWholeFile(const QString& target, const QByteArray& bytes);

// A hidden file beside target for a writer that opens files by name (the print engine). It takes
// the target's place at commit() and is removed when it never does.
class PendingFile final {
 public:
  explicit PendingFile(const QString& target);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // False when the folder refuses a new file.
  bool isValid() const { return m_descriptor >= 0; }
  QString path() const { return m_path; }
  bool commit();

 private:
  QString m_target;
  QString m_path;
  int m_descriptor = -1;
  bool m_committed = false;
};

// The hidden files of killed writes to target that no writer holds any more, removed.
void removeLeftovers(const QString& target);

// Whether writes behave as on a file system without unnamed files (tests set it to see the
// hidden files a killed write leaves there).
bool& namedFilesOnlyOverride();
