/*
 * Walks the chunks of a RIFF WAVE byte array and returns the sample format once a fitting data
 * chunk is reached. The fmt chunk is checked and kept until then, because the data length can be
 * turned into frames only with its block size.
 */
#include "core/platform/WaveFile.h"

namespace {

constexpr quint16 kPcm = 1;

// Little-endian fields, byte by byte: the callers have checked that the bytes are there.
quint32 littleEndianAt(const QByteArray& bytes, qsizetype at, int length) {
  // Built from the highest byte down: 44 AC 00 00 gives 0xAC44, which is 44100.
  quint32 value = 0;
  for (int i = length - 1; i >= 0; --i) value = value << 8 | static_cast<uchar>(bytes[at + i]);
  return value;
}

quint32 u32At(const QByteArray& bytes, qsizetype at) { return littleEndianAt(bytes, at, 4); }

quint16 u16At(const QByteArray& bytes, qsizetype at) {
  return static_cast<quint16>(littleEndianAt(bytes, at, 2));
}

}  // namespace

std::optional<WaveFormat> readWaveFormat(const QByteArray& bytes) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
  std::optional<WaveFormat> format;
  int blockAlign = 0;
  // Chunks follow one another, each padded to an even length; fmt must come before data.
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    // Held in 64 bits, so a length near 4 GiB stays positive in the comparison below.
    const qint64 size = u32At(bytes, at + 4);
    const qsizetype body = at + 8;
    if (size > bytes.size() - body) return std::nullopt;
    if (id == "fmt ") {
      // The fields read below reach up to byte 15 of the chunk, hence the minimum of 16.
      if (size < 16 || u16At(bytes, body) != kPcm) return std::nullopt;
      WaveFormat read;
      read.channels = u16At(bytes, body + 2);
      read.sampleRate = static_cast<int>(u32At(bytes, body + 4));
      blockAlign = u16At(bytes, body + 12);
      read.bitsPerSample = u16At(bytes, body + 14);
      const bool supported = (read.channels == 1 || read.channels == 2) &&
                             (read.bitsPerSample == 8 || read.bitsPerSample == 16) &&
                             read.sampleRate >= 8000 && read.sampleRate <= 192000 &&
                             blockAlign == read.channels * read.bitsPerSample / 8;
      if (!supported) return std::nullopt;
      format = read;
    } else if (id == "data") {
      // The format is tested first: once there is one, blockAlign is at least 1 and the remainder
      // is defined. For 16-bit stereo it is 4, so 176400 bytes make 44100 frames.
      if (!format || size == 0 || size % blockAlign != 0) return std::nullopt;
      format->frames = size / blockAlign;
      return format;
    }
    at = body + size + (size % 2);
  }
  return std::nullopt;
}
