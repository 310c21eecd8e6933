// The sound maker: WAV files of the length asked, the same bytes from the same seed, a rattle
// that loops without a seam in the tube's rhythm, one-shots that have died away before they end,
// and the committed files are what it makes from their seeds.

#include "Sounds.h"
#include "Synth.h"
#include "WaveWriter.h"
#include "core/platform/WaveFile.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(SoundKind)

namespace {

constexpr int kRate = 44100;

QByteArray waveOf(SoundKind kind, std::uint64_t seed, int milliseconds) {
  return waveFile(renderSound(kind, seed, milliseconds), kRate);
}

int loudest(const std::vector<qint16>& samples, qsizetype from, qsizetype to) {
  int peak = 0;
  for (qsizetype i = from; i < to; ++i) peak = std::max(peak, std::abs(int(samples[std::size_t(i)])));
  return peak;
}

double rms(const std::vector<qint16>& samples, double fromSeconds, double seconds) {
  const auto from = qsizetype(fromSeconds * kRate);
  const auto count = qsizetype(seconds * kRate);
  double sum = 0;
  for (qsizetype i = from; i < from + count; ++i)
    sum += double(samples[std::size_t(i)]) * samples[std::size_t(i)];
  return std::sqrt(sum / double(count));
}

const SoundFile& fileNamed(const char* name) {
  for (const SoundFile& sound : kSoundFiles)
    if (qstrcmp(sound.name, name) == 0) return sound;
  qFatal("no sound named %s", name);
}

}  // namespace

class SoundmakerTests final : public QObject {
  Q_OBJECT

 private slots:
  void tinyFileIsLaidOutAsWav() {
    const QByteArray expected = QByteArray::fromHex(
        "52494646"  // RIFF
        "2a000000"  // 36 + 6 bytes follow
        "57415645"  // WAVE
        "666d7420"  // fmt
        "10000000"  // 16 bytes
        "0100"      // PCM
        "0100"      // mono
        "44ac0000"  // 44100 Hz
        "88580100"  // 88200 bytes a second
        "0200"      // 2 bytes a frame
        "1000"      // 16 bits
        "64617461"  // data
        "06000000"  // 6 bytes
        "0100feffff7f");
    QCOMPARE(waveFile({1, -2, 32767}, kRate), expected);
  }

  void soundsHaveTheLengthAsked_data() {
    QTest::addColumn<SoundKind>("kind");
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<qint64>("frames");
    QTest::newRow("rattle, eight strokes") << SoundKind::Rattle << 2400 << qint64(105840);
    QTest::newRow("rattle, one second") << SoundKind::Rattle << 1000 << qint64(44100);
    QTest::newRow("rattle shorter than a stroke") << SoundKind::Rattle << 200 << qint64(8820);
    QTest::newRow("fall") << SoundKind::Fall << 1100 << qint64(48510);
    QTest::newRow("fall cut short") << SoundKind::Fall << 300 << qint64(13230);
    QTest::newRow("blocks") << SoundKind::Blocks << 1300 << qint64(57330);
    QTest::newRow("blocks, a length of part samples") << SoundKind::Blocks << 501 << qint64(22094);
  }
  void soundsHaveTheLengthAsked() {
    QFETCH(SoundKind, kind);
    QFETCH(int, milliseconds);
    QFETCH(qint64, frames);
    const QByteArray file = waveOf(kind, 5, milliseconds);
    const std::optional<WaveFormat> format = readWaveFormat(file);
    QVERIFY(format);
    QCOMPARE(format->channels, 1);
    QCOMPARE(format->sampleRate, 44100);
    QCOMPARE(format->bitsPerSample, 16);
    QCOMPARE(format->frames, frames);
    QCOMPARE(file.size(), 44 + 2 * frames);
  }

  void sameSeedSameBytes_data() {
    QTest::addColumn<SoundKind>("kind");
    QTest::newRow("rattle") << SoundKind::Rattle;
    QTest::newRow("fall") << SoundKind::Fall;
    QTest::newRow("blocks") << SoundKind::Blocks;
  }
  void sameSeedSameBytes() {
    QFETCH(SoundKind, kind);
    const QByteArray first = waveOf(kind, 42, 900);
    QCOMPARE(waveOf(kind, 42, 900), first);
    QVERIFY(waveOf(kind, 43, 900) != first);
  }

  // Each kind at its own loudness, the loudest sample exactly on its step: 0.5, 0.8 and 0.85 of
  // full scale.
  void loudestSampleIsThePeak_data() {
    QTest::addColumn<SoundKind>("kind");
    QTest::addColumn<int>("peak");
    QTest::newRow("rattle") << SoundKind::Rattle << 16384;
    QTest::newRow("fall") << SoundKind::Fall << 26214;
    QTest::newRow("blocks") << SoundKind::Blocks << 27852;
  }
  void loudestSampleIsThePeak() {
    QFETCH(SoundKind, kind);
    QFETCH(int, peak);
    const std::vector<qint16> samples = renderSound(kind, 3, 1000);
    QCOMPARE(loudest(samples, 0, qsizetype(samples.size())), peak);
  }

  // A knock 10 samples before the end of a loop of 441 rings on from the loop's start; in a
  // one-shot the same ring is cut off and the start stays silent.
  void ringPastTheEndOfALoopSoundsAtItsStart() {
    const std::vector<synth::Mode> body = {{1000.0, 0.005, 1.0}};
    synth::Track loop(0.01, true);
    synth::Track once(0.01, false);
    loop.strike(431.0 / kRate, body, 1.0, 0.0);
    once.strike(431.0 / kRate, body, 1.0, 0.0);
    QCOMPARE(loop.size(), 441);
    const auto ringing = [](const synth::Track& track, int from, int to) {
      double peak = 0;
      for (int i = from; i < to; ++i) peak = std::max(peak, std::abs(track.samples()[std::size_t(i)]));
      return peak;
    };
    QVERIFY(ringing(loop, 0, 40) > 0.5);
    QCOMPARE(ringing(once, 0, 431), 0.0);
    QVERIFY(ringing(once, 431, 441) > 0.1);
  }

  // Where the rattle's end meets its start, the ring of its last knocks goes on: the first and
  // the last 2 ms are alike in loudness, and the step between them is no larger than those within.
  void rattleLoopHasNoSeam() {
    const std::vector<qint16> samples = renderSound(SoundKind::Rattle, 1, 2400);
    int largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
      largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    QVERIFY(std::abs(samples.front() - samples.back()) <= largestStep);
    const double start = rms(samples, 0.0, 0.002);
    const double end = rms(samples, 2.398, 0.002);
    QVERIFY2(start > end / 3 && start < 3 * end,
             qPrintable(QStringLiteral("%1 against %2").arg(start).arg(end)));
  }

  // The sticks run against the tube with each of the 300 ms turns of its pictures: each turn
  // starts loud and is quiet before the next.
  void rattleStrikesWithEachTurnOfTheTube() {
    const std::vector<qint16> samples = renderSound(SoundKind::Rattle, 1, 2400);
    for (int turn = 0; turn < 8; ++turn) {
      const double stroke = rms(samples, 0.3 * turn, 0.06);
      const double lull = rms(samples, 0.3 * turn + 0.2, 0.09);
      QVERIFY2(stroke > 4 * lull,
               qPrintable(QStringLiteral("turn %1: %2 against %3").arg(turn).arg(stroke).arg(lull)));
    }
  }

  // The fall and the blocks are quiet (under -60 dB) before their last 30 ms fade: long enough
  // for their ring, so that they are never heard cut off.
  void oneShotsDieAwayBeforeTheyEnd_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("fall") << "fall";
    QTest::newRow("blocks1") << "blocks1";
    QTest::newRow("blocks2") << "blocks2";
    QTest::newRow("blocks3") << "blocks3";
    QTest::newRow("blocks4") << "blocks4";
  }
  void oneShotsDieAwayBeforeTheyEnd() {
    QFETCH(QString, name);
    const SoundFile& sound = fileNamed(qPrintable(name));
    const std::vector<qint16> samples = renderSound(sound.kind, sound.seed, sound.milliseconds);
    const auto end = qsizetype(samples.size());
    QVERIFY(loudest(samples, end - 130 * kRate / 1000, end) <= 32);
    QCOMPARE(samples.back(), qint16(0));
  }

  // The files carried with the program are what the maker makes from their seeds (to within a
  // step, as the mathematics library of another machine may round).
  void committedSoundsAreWhatTheMakerMakes() {
    for (const SoundFile& sound : kSoundFiles) {
      const QString path =
          QStringLiteral(SOUNDMAKER_COMMITTED_SOUNDS "/%1.wav").arg(QLatin1String(sound.name));
      QFile file(path);
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
      const QByteArray bytes = file.readAll();
      const std::vector<qint16> made = renderSound(sound.kind, sound.seed, sound.milliseconds);
      const std::optional<WaveFormat> format = readWaveFormat(bytes);
      QVERIFY2(format && format->frames == qint64(made.size()) && bytes.size() == 44 + 2 * format->frames,
               qPrintable(path));
      for (std::size_t i = 0; i < made.size(); ++i) {
        const qint16 committed = qFromLittleEndian<qint16>(bytes.constData() + 44 + 2 * qsizetype(i));
        if (std::abs(committed - made[i]) > 1)
          QFAIL(qPrintable(
              QStringLiteral("%1: sample %2 is %3, made %4").arg(path).arg(i).arg(committed).arg(made[i])));
      }
    }
  }
};

QTEST_GUILESS_MAIN(SoundmakerTests)
#include "SoundmakerTests.moc"
