// Documents from elsewhere: which files the pane may take, by size and kind.

#include "core/platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestTextFile final : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;

  // A sparse file of the size: no disk is used for its bytes.
  QString fileOfSize(const QString& name, qint64 size) {
    QString path = m_folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) qFatal("cannot make %s", qPrintable(path));
    return path;
  }

 private slots:
  // 256 MB is taken whole; one byte more is refused.
  void theLargestDocument_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("taken");
    QTest::newRow("empty") << qint64(0) << true;
    QTest::newRow("exactly 256 MB") << qint64(268435456) << true;
    QTest::newRow("one byte over") << qint64(268435457) << false;
  }
  void theLargestDocument() {
    QFETCH(qint64, size);
    QFETCH(bool, taken);
    const std::optional<QByteArray> bytes = readDocumentFile(fileOfSize(QStringLiteral("document"), size));
    QCOMPARE(bytes.has_value(), taken);
    if (taken) QCOMPARE(bytes->size(), size);
  }

  void whatIsNoRegularFileIsRefused() {
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("folder")));
    const QString pipe = m_folder.filePath(QStringLiteral("pipe"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {m_folder.filePath(QStringLiteral("folder")), pipe,
                                QStringLiteral("/dev/zero"), m_folder.filePath(QStringLiteral("missing"))}) {
      QVERIFY2(!readDocumentFile(path), qPrintable(path));
    }
  }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_textfile.moc"
