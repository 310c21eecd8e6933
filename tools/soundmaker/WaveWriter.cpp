/*
 * Builds a whole WAV file in memory: a 44-byte header and then the samples, with every number
 * passed through the two append helpers so that it is little-endian whatever the host's byte
 * order.
 */
#include "WaveWriter.h"

#include <QtEndian>

namespace {

void append16(QByteArray& bytes, quint16 value) {
  char le[2];
  qToLittleEndian(value, le);
  bytes.append(le, 2);
}

void append32(QByteArray& bytes, quint32 value) {
  char le[4];
  qToLittleEndian(value, le);
  bytes.append(le, 4);
}

}  // namespace

QByteArray waveFile(const std::vector<qint16>& samples, int sampleRate) {
  const auto dataBytes = static_cast<quint32>(2 * samples.size());
  QByteArray bytes;
  bytes.reserve(44 + static_cast<qsizetype>(dataBytes));
  bytes.append("RIFF");
  // This size counts only what follows it, so three samples give 36 + 6 = 42.
  append32(bytes, 36 + dataBytes);
  bytes.append("WAVEfmt ");
  append32(bytes, 16);
  append16(bytes, 1);  // PCM
  append16(bytes, 1);  // mono
  append32(bytes, static_cast<quint32>(sampleRate));
  append32(bytes, static_cast<quint32>(sampleRate * 2));  // bytes a second
  append16(bytes, 2);                                     // bytes a frame
  append16(bytes, 16);
  bytes.append("data");
  append32(bytes, dataBytes);
  for (const qint16 sample : samples) append16(bytes, static_cast<quint16>(sample));
  return bytes;
}
