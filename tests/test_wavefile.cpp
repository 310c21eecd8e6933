// Telling a playable sound file from a broken one: the header of a RIFF WAVE file of PCM samples,
// and the ways a file can fail to be one.

#include "core/platform/WaveFile.h"

#include <QTest>
#include <QtEndian>

namespace {

// The bytes go out lowest first whatever the host's own order, as RIFF stores its numbers: 44100
// (0xAC44) becomes 44 AC.
QByteArray u16(quint16 value) {
  QByteArray bytes(2, '\0');
  qToLittleEndian(value, bytes.data());
  return bytes;
}

QByteArray u32(quint32 value) {
  QByteArray bytes(4, '\0');
  qToLittleEndian(value, bytes.data());
  return bytes;
}

// The size field counts the body alone, not the padding byte that brings an odd body to an even
// length: a 3-byte body is stored as size 3 followed by 4 bytes.
QByteArray chunk(const QByteArray& id, const QByteArray& body) {
  return id + u32(static_cast<quint32>(body.size())) + body + (body.size() % 2 ? QByteArray(1, '\0') : "");
}

// The body is 16 bytes, so with its 8-byte header the chunk takes 24.
QByteArray fmt(quint16 encoding, quint16 channels, quint32 rate, quint16 bits) {
  const auto align = static_cast<quint16>(channels * bits / 8);
  return chunk("fmt ",
               u16(encoding) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(bits));
}

// The size leaves out the 8 bytes of "RIFF" and itself but counts "WAVE", hence the 4.
QByteArray riff(const QByteArray& chunks) {
  return "RIFF" + u32(static_cast<quint32>(4 + chunks.size())) + "WAVE" + chunks;
}

// A mono 16-bit file at 44100 Hz with the given number of samples.
QByteArray mono16(qsizetype samples) {
  // Samples start at byte 44: 12 bytes of RIFF header, 24 of fmt, 8 of data header.
  return riff(fmt(1, 1, 44100, 16) + chunk("data", QByteArray(2 * samples, 'x')));
}

}  // namespace

class TestWaveFile final : public QObject {
  Q_OBJECT

 private slots:
  void playableFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<qint64>("frames");
    QTest::newRow("mono 16-bit") << mono16(441) << 1 << 44100 << 16 << qint64(441);
    QTest::newRow("stereo 16-bit, 4 bytes a frame")
        << riff(fmt(1, 2, 48000, 16) + chunk("data", QByteArray(40, 'x'))) << 2 << 48000 << 16 << qint64(10);
    QTest::newRow("8-bit, odd data length padded")
        << riff(fmt(1, 1, 22050, 8) + chunk("data", QByteArray(3, 'x'))) << 1 << 22050 << 8 << qint64(3);
    QTest::newRow("a LIST chunk of odd length before the data")
        << riff(fmt(1, 1, 44100, 16) + chunk("LIST", "INFOx") + chunk("data", QByteArray(8, 'x'))) << 1
        << 44100 << 16 << qint64(4);
    // The RIFF size is not raised for these 8 bytes, and they must not add to the frames.
    QTest::newRow("bytes after the data chunk")
        << mono16(2) + QByteArray("trailing") << 1 << 44100 << 16 << qint64(2);
  }
  void playableFiles() {
    QFETCH(QByteArray, file);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(qint64, frames);
    const std::optional<WaveFormat> format = readWaveFormat(file);
    QVERIFY(format);
    QCOMPARE(format->channels, channels);
    QCOMPARE(format->sampleRate, rate);
    QCOMPARE(format->bitsPerSample, bits);
    QCOMPARE(format->frames, frames);
  }

  // The test sees only that a file is refused, not why, so a row whose other fields are unsound
  // could pass for the wrong reason.
  void brokenFiles_data() {
    QTest::addColumn<QByteArray>("file");
    const QByteArray good = mono16(4);
    QTest::newRow("empty") << QByteArray();
    // The length is given because the literal holds zero bytes, the first of which would end it
    // after four.
    QTest::newRow("a JPEG") << QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11);
    QTest::newRow("RIFF of another kind") << QByteArray(good).replace(8, 4, "AVI ");
    QTest::newRow("cut inside the data") << good.left(good.size() - 1);
    // Byte 30 falls inside the fmt body, which runs from 20 to 35.
    QTest::newRow("cut inside the header") << good.left(30);
    QTest::newRow("no data chunk") << riff(fmt(1, 1, 44100, 16));
    QTest::newRow("data before fmt") << riff(chunk("data", QByteArray(8, 'x')) + fmt(1, 1, 44100, 16));
    QTest::newRow("no samples") << mono16(0);
    // Three bytes at 2 a frame make one and a half.
    QTest::newRow("half a frame") << riff(fmt(1, 1, 44100, 16) + chunk("data", QByteArray(3, 'x')));
    QTest::newRow("IEEE float") << riff(fmt(3, 1, 44100, 32) + chunk("data", QByteArray(8, 'x')));
    QTest::newRow("24-bit") << riff(fmt(1, 1, 44100, 24) + chunk("data", QByteArray(6, 'x')));
    QTest::newRow("no channels") << riff(fmt(1, 0, 44100, 16) + chunk("data", QByteArray(4, 'x')));
    QTest::newRow("six channels") << riff(fmt(1, 6, 44100, 16) + chunk("data", QByteArray(12, 'x')));
    QTest::newRow("rate 0") << riff(fmt(1, 1, 0, 16) + chunk("data", QByteArray(4, 'x')));
    // The 8 data bytes also divide by 4, so only comparing the field with channels * bits / 8 = 2
    // shows the fault.
    QTest::newRow("block size that is no frame")
        << QByteArray(good).replace(32, 2, u16(4));  // fmt's block align at byte 32
    // The data chunk starts at 36 and its size at 40. Added to 44 in 32 bits, this size would wrap
    // to 28 and seem to fit.
    QTest::newRow("chunk longer than the file") << QByteArray(good).replace(4 + 36, 4, u32(0xFFFFFFF0));
  }
  void brokenFiles() {
    QFETCH(QByteArray, file);
    QVERIFY(!readWaveFormat(file));
  }
};

QTEST_GUILESS_MAIN(TestWaveFile)
#include "test_wavefile.moc"
