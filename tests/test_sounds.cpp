// The ritual's sounds: the files carried with the program, which sound starts and stops, the
// blocks' turns, the switch, and files that are missing or broken. The sounds are logged, not
// played, except where the real player itself is under test.

#include "TestMain.h"
#include "TestSupport.h"
#include "core/platform/WaveFile.h"
#include "ui/divination/RitualSounds.h"
#include "ui/platform/Modal.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A folder of sound files: each named one is the program's own, "broken" ones hold text, "cut"
// ones lose their last byte, and the rest are missing.
class SoundFolder final {
 public:
  explicit SoundFolder(const QMap<QString, QString>& files) {
    for (auto it = files.begin(); it != files.end(); ++it) {
      const QByteArray own = fileBytes(QStringLiteral(":/sounds/%1.wav").arg(it.key()));
      const QByteArray bytes = it.value() == QStringLiteral("broken") ? QByteArray("no sound here")
                               : it.value() == QStringLiteral("cut")  ? own.chopped(1)
                                                                      : own;
      writeFileBytes(m_folder.filePath(it.key() + QStringLiteral(".wav")), bytes);
    }
  }
  QString path() const { return m_folder.path() + u'/'; }

 private:
  QTemporaryDir m_folder;
};

// Plays one of each: a shaking, its stop, the fall, and five casts.
void playTheRitual(RitualSounds& sounds) {
  sounds.startRattle();
  sounds.stopRattle();
  sounds.playFall();
  for (int cast = 0; cast < 5; ++cast) sounds.playBlocks();
}

}  // namespace

class TestSounds final : public QObject {
  Q_OBJECT

 private slots:
  // Mono 16-bit at 44100 Hz: the rattle 2.4 s, the fall 1.1 s, each cast of the blocks 1.3 s.
  void everySoundIsCarried_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("frames");
    QTest::newRow("rattle") << "rattle" << qint64(105840);
    QTest::newRow("fall") << "fall" << qint64(48510);
    QTest::newRow("blocks1") << "blocks1" << qint64(57330);
    QTest::newRow("blocks2") << "blocks2" << qint64(57330);
    QTest::newRow("blocks3") << "blocks3" << qint64(57330);
    QTest::newRow("blocks4") << "blocks4" << qint64(57330);
  }
  void everySoundIsCarried() {
    QFETCH(QString, name);
    QFETCH(qint64, frames);
    const std::optional<WaveFormat> format =
        readWaveFormat(fileBytes(QStringLiteral(":/sounds/%1.wav").arg(name)));
    QVERIFY(format);
    QCOMPARE(format->channels, 1);
    QCOMPARE(format->sampleRate, 44100);
    QCOMPARE(format->bitsPerSample, 16);
    QCOMPARE(format->frames, frames);
  }

  // The rattle stops only once, and only when it ran; the blocks go round their four casts.
  void soundsStartAndStopAsTold() {
    QStringList log;
    RitualSounds sounds(QStringLiteral(":/sounds/"), &log);
    sounds.stopRattle();
    QVERIFY(log.isEmpty());
    sounds.startRattle();
    sounds.startRattle();
    QCOMPARE(log, QStringList({"start rattle"}));
    sounds.stopRattle();
    sounds.stopRattle();
    sounds.playFall();
    for (int cast = 0; cast < 6; ++cast) sounds.playBlocks();
    QCOMPARE(log, QStringList({"start rattle", "stop rattle", "play fall", "play blocks1", "play blocks2",
                               "play blocks3", "play blocks4", "play blocks1", "play blocks2"}));
  }

  // Switched off, the rattle that runs stops and nothing sounds; switched on, all sound again
  // and the blocks go on with their turn.
  void theSwitchSilencesAll() {
    QStringList log;
    RitualSounds sounds(QStringLiteral(":/sounds/"), &log);
    sounds.playBlocks();
    sounds.startRattle();
    sounds.setEnabled(false);
    QVERIFY(!sounds.isEnabled());
    QCOMPARE(log, QStringList({"play blocks1", "start rattle", "stop rattle"}));
    playTheRitual(sounds);
    QCOMPARE(log.size(), 3);
    sounds.setEnabled(true);
    sounds.playBlocks();
    sounds.startRattle();
    QCOMPARE(log.mid(3), QStringList({"play blocks2", "start rattle"}));
  }

  // A file that is missing or no playable WAV is left out; the blocks take their turns among the
  // casts that are left.
  void missingAndBrokenFilesAreSkipped_data() {
    QTest::addColumn<QStringList>("files");  // name=kind
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("all there") << QStringList{"rattle=own",  "fall=own",    "blocks1=own",
                                              "blocks2=own", "blocks3=own", "blocks4=own"}
                               << QStringList{"start rattle", "stop rattle",  "play fall",    "play blocks1",
                                              "play blocks2", "play blocks3", "play blocks4", "play blocks1"};
    QTest::newRow("a broken rattle, a cut and a missing cast")
        << QStringList{"rattle=broken", "fall=own", "blocks1=own", "blocks3=cut", "blocks4=own"}
        << QStringList{"play fall",    "play blocks1", "play blocks4",
                       "play blocks1", "play blocks4", "play blocks1"};
    QTest::newRow("no blocks, no fall")
        << QStringList{"rattle=own", "blocks2=broken"} << QStringList{"start rattle", "stop rattle"};
    QTest::newRow("an empty folder") << QStringList{} << QStringList{};
  }
  void missingAndBrokenFilesAreSkipped() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, heard);
    QMap<QString, QString> named;
    for (const QString& file : files) named[file.section(u'=', 0, 0)] = file.section(u'=', 1);
    const SoundFolder folder(named);
    QStringList log;
    RitualSounds sounds(folder.path(), &log);
    playTheRitual(sounds);
    QCOMPARE(log, heard);
  }

  // The real player, on whatever audio this machine has (none at all, under the test command):
  // with the program's files and with broken ones, it raises nothing and shows nothing.
  void theRealPlayerNeverShowsAnything() {
    const SoundFolder broken({{"rattle", "broken"}, {"fall", "cut"}, {"blocks1", "broken"}});
    for (const QString& folder : {QStringLiteral(":/sounds/"), broken.path()}) {
      ModalScript script;
      RitualSounds sounds(folder);
      playTheRitual(sounds);
      sounds.startRattle();
      sounds.setEnabled(false);
      QCOMPARE(script.shown().size(), 0);
    }
  }
};

DIZOZ_TEST_MAIN(TestSounds)
#include "test_sounds.moc"
