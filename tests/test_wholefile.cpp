// Files written whole or not at all: what a write killed part way leaves, what the next write
// removes and what it must not, and the file a save replaces.

#include "TestSupport.h"
#include "core/platform/ScopedOverride.h"
#include "core/platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <functional>
#include <thread>

namespace {

// The hidden files beside target, as a killed write leaves them.
QStringList hiddenCopies(const QString& folder, const QString& target) {
  return QDir(folder).entryList({u'.' + target + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}

// Runs work in a child process that is killed with SIGKILL when work returns, as a save is cut
// short by a kill: what work made and did not end is left as the kill leaves it.
void killedWhile(const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    work();
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  QVERIFY(WIFSIGNALED(status));
}

}  // namespace

class TestWholeFile final : public QObject {
  Q_OBJECT

 private slots:
  // A write killed while it has a file of its own beside the target (where the system has no
  // unnamed files, or between naming the new file and renaming it over the target) leaves it;
  // the next write to that target removes it, and keeps what a living writer holds.
  void theNextWriteRemovesWhatAKilledOneLeft_data() {
    QTest::addColumn<bool>("namedOnly");
    QTest::newRow("unnamed files") << false;
    QTest::newRow("named files only") << true;
  }
  void theNextWriteRemovesWhatAKilledOneLeft() {
    QFETCH(bool, namedOnly);
    const ScopedOverride named(namedFilesOnlyOverride(), namedOnly);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("reading.rtf"));
    writeFileBytes(target, "old");
    const PendingFile living(target);
    killedWhile([&] { new PendingFile(target); });
    QCOMPARE(hiddenCopies(folder.path(), QStringLiteral("reading.rtf")).size(), 2);
    QCOMPARE(writeWholeFile(target, "new"), WholeFileResult::Written);
    QCOMPARE(fileBytes(target), QByteArray("new"));
    QCOMPARE(hiddenCopies(folder.path(), QStringLiteral("reading.rtf")),
             QStringList{QFileInfo(living.path()).fileName()});
    // Files that only look alike stay: another name's copies, and the user's own.
    writeFileBytes(folder.filePath(QStringLiteral(".reading.rtf.backup")), "mine");
    writeFileBytes(folder.filePath(QStringLiteral("reading.rtf.aB3xYz")), "mine");
    killedWhile([&] { new PendingFile(folder.filePath(QStringLiteral("other.rtf"))); });
    QCOMPARE(writeWholeFile(target, "newer"), WholeFileResult::Written);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
  }

  // A write killed while it writes, where the system has unnamed files, leaves the old file as it
  // was and nothing beside it.
  void aKilledWriteLeavesNothing() {
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("big.txt"));
    writeFileBytes(target, "old");
    const QByteArray bytes(qsizetype{256} * 1024 * 1024, 'x');
    killedWhile([&] {
      // Killed from a second thread part way through a long write.
      std::thread killer([] {
        ::usleep(20000);
        ::kill(::getpid(), SIGKILL);
      });
      writeWholeFile(target, bytes);
      killer.join();
    });
    QCOMPARE(fileBytes(target), QByteArray("old"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("big.txt")});
  }

  void aReplacedFileKeepsItsPermissions() {
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("a.txt"));
    writeFileBytes(target, "old");
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
    QCOMPARE(writeWholeFile(target, "new"), WholeFileResult::Written);
    struct stat written {};
    QVERIFY(::stat(QFile::encodeName(target).constData(), &written) == 0);
    QCOMPARE(written.st_mode & 0777, 0640u);
  }

  // A link stays a link: the file it points to takes the content.
  void aLinkIsWrittenThrough() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("real.txt"));
    const QString link = folder.filePath(QStringLiteral("link.txt"));
    writeFileBytes(file, "old");
    QVERIFY(QFile::link(file, link));
    QCOMPARE(writeWholeFile(link, "new"), WholeFileResult::Written);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(file), QByteArray("new"));
  }

  void aMissingFolderCannotTakeAFile() {
    QTemporaryDir folder;
    QCOMPARE(writeWholeFile(folder.filePath(QStringLiteral("missing/a.txt")), "x"),
             WholeFileResult::CannotCreate);
  }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_wholefile.moc"
