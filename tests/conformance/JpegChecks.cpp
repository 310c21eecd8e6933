/*
 * Checks a stored JPEG in two ways: by decoding it to measure the picture, and by walking its
 * marker segments to see how it was encoded. checkPicture() compares size and dimensions with the
 * expected facts, then hands the bytes to checkJpegStructure(). There walkMarkers() fills one
 * Markers record, which is judged once the walk is over. Faults are gathered as texts, so one run
 * can report several. The start marker must be checked before the walk, which begins behind it,
 * and byte() and word() leave range checks to their callers.
 */
#include "JpegChecks.h"

#include "core/platform/Errors.h"
#include "core/platform/JpegPicture.h"

namespace {

// Each value is the second byte of a marker; the first is always FF.
constexpr int kSOI = 0xD8, kEOI = 0xD9, kSOS = 0xDA, kDQT = 0xDB, kDHT = 0xC4, kDRI = 0xDD, kDAC = 0xCC,
              kSOF0 = 0xC0, kAPP0 = 0xE0, kAPP1 = 0xE1;

// What the walk has seen, counted but mostly not yet judged. The defaults stand for “not found”,
// so a segment that never comes shows up as a wrong count.
struct Markers {
  bool jfifFirst = false;
  int exifSegments = 0;
  int baselineFrames = 0;
  int precision = 0;
  QByteArray sampling;  // one byte (H << 4 | V) per component
  int scans = 0;
  int quantizationTables = 0;
  int huffmanTables = 0;
  qsizetype endOfImage = -1;  // offset of EOI
  QStringList faults;
};

// char may be signed, and then FF would read as -1 and never equal 0xFF; the cast prevents that.
int byte(const QByteArray& data, qsizetype at) { return static_cast<unsigned char>(data[at]); }
// JPEG stores numbers with the high byte first: 01 0A is 266. Both bytes must lie inside data.
int word(const QByteArray& data, qsizetype at) { return byte(data, at) << 8 | byte(data, at + 1); }
QString hex(int value) { return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper(); }

// The frame markers other than baseline lie in C1 to CF, but C4 (Huffman tables), C8 (reserved)
// and CC (arithmetic conditioning) in that range are no frames.
bool isOtherFrame(int marker) {
  return marker >= 0xC1 && marker <= 0xCF && marker != kDHT && marker != 0xC8 && marker != kDAC;
}

// Expects a marker that isOtherFrame() accepted, so the default stands for C5 to C7 and CD to CF.
QString frameKind(int marker) {
  switch (marker) {
    case 0xC1: return QStringLiteral("extended sequential");
    case 0xC2: return QStringLiteral("progressive");
    case 0xC3: return QStringLiteral("lossless");
    case 0xC9:
    case 0xCA:
    case 0xCB: return QStringLiteral("arithmetic coding");
    default: return QStringLiteral("hierarchical");
  }
}

void countQuantizationTables(const QByteArray& segment, Markers& found) {
  qsizetype at = 0;
  while (at < segment.size()) {
    // The high half of a table's first byte is 0 for 8-bit entries. One segment may hold several
    // tables, so the step is 1 + 64 bytes, or 1 + 128 for 16-bit entries: a segment of 130 bytes
    // holds two 8-bit tables.
    const int precision = byte(segment, at) >> 4;
    if (precision != 0) found.faults.append(QStringLiteral("a quantization table has 16-bit entries"));
    at += 1 + (precision != 0 ? 128 : 64);
    ++found.quantizationTables;
  }
  // A table that is too short carries the position past the end, so anything but an exact landing
  // is a fault.
  if (at != segment.size()) found.faults.append(QStringLiteral("a DQT segment is cut short"));
}

void countHuffmanTables(const QByteArray& segment, Markers& found) {
  qsizetype at = 0;
  // A table starts with one byte for its class and number and 16 counts of codes, one for each
  // code length. The sum of the counts is the number of symbol bytes behind them: with 12 codes
  // the table takes 17 + 12 = 29 bytes.
  while (at + 17 <= segment.size()) {
    int codes = 0;
    for (int length = 1; length <= 16; ++length) codes += byte(segment, at + length);
    at += 17 + codes;
    ++found.huffmanTables;
  }
  // Catches both fewer than 17 bytes left over and symbols that run past the segment.
  if (at != segment.size()) found.faults.append(QStringLiteral("a DHT segment is cut short"));
}

void readFrame(const QByteArray& segment, Markers& found) {
  // Counted before the length test, so a frame that is cut short isn't also reported as absent.
  ++found.baselineFrames;
  if (segment.size() < 6) {
    found.faults.append(QStringLiteral("the SOF0 segment is cut short"));
    return;
  }
  found.precision = byte(segment, 0);
  // Precision takes one byte, height and width two each, so the number of components is at offset
  // 5.
  const int components = byte(segment, 5);
  // Each component has three bytes from offset 6 on, with the sampling factors in the middle:
  // offsets 7, 10 and 13. The second condition keeps the loop inside a short segment; sampling
  // then has fewer entries, which frameFaults() can see.
  for (int k = 0; k < components && 6 + 3 * k + 2 < segment.size(); ++k) {
    found.sampling.append(segment[6 + 3 * k + 1]);
  }
}

// Steps over entropy-coded data to the next marker (stuffed zeros and restart markers are data).
qsizetype skipScanData(const QByteArray& data, qsizetype at) {
  while (at + 1 < data.size()) {
    const int next = byte(data, at + 1);
    // In scan data FF 00 stands for a plain FF, and FF D0 to FF D7 are restart markers. Any other
    // pair ends the data, and the position of its FF is returned so the walk can read the marker.
    if (byte(data, at) == 0xFF && next != 0 && !(next >= 0xD0 && next <= 0xD7)) return at;
    ++at;
  }
  // No marker follows. Returning the size ends the walk, and endOfImage stays -1.
  return data.size();
}

void readSegment(int marker, const QByteArray& segment, bool first, Markers& found) {
  // The length is given explicitly because the identifier includes its zero byte, which a plain C
  // string would drop.
  if (marker == kAPP0 && first && segment.startsWith(QByteArray("JFIF\0", 5))) found.jfifFirst = true;
  if (marker == kAPP1 && segment.startsWith(QByteArray("Exif\0\0", 6))) ++found.exifSegments;
  if (marker == kDQT) countQuantizationTables(segment, found);
  if (marker == kDHT) countHuffmanTables(segment, found);
  if (marker == kSOF0) readFrame(segment, found);
  if (marker == kSOS) ++found.scans;
  if (marker == kDRI) found.faults.append(QStringLiteral("has a restart interval (DRI)"));
  if (marker == kDAC) found.faults.append(QStringLiteral("has arithmetic coding conditioning (DAC)"));
  if (isOtherFrame(marker)) {
    found.faults.append(QStringLiteral("has a %1 frame (SOF marker FF %2); only baseline SOF0 is allowed")
                            .arg(frameKind(marker), hex(marker)));
  }
}

Markers walkMarkers(const QByteArray& data) {
  Markers found;
  // Skips FF D8, which checkJpegStructure has already verified.
  qsizetype at = 2;
  bool first = true;
  while (at < data.size()) {
    if (byte(data, at) != 0xFF) {
      found.faults.append(
          QStringLiteral("byte %1: expected a marker, found %2").arg(at).arg(hex(byte(data, at))));
      break;
    }
    while (at < data.size() && byte(data, at) == 0xFF) ++at;  // fill bytes
    if (at >= data.size()) break;
    const int marker = byte(data, at++);
    if (marker == kEOI) {
      // at is already behind the marker's two bytes, so the marker itself began at at - 2.
      found.endOfImage = at - 2;
      break;
    }
    // These markers have no length field. Reading one would take the following bytes for a length
    // and lose the position, so the walk goes straight on.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= kSOI)) {
      found.faults.append(QStringLiteral("byte %1: stray marker FF %2").arg(at - 2).arg(hex(marker)));
      continue;
    }
    // The length counts its own two bytes, so less than 2 is impossible. The first condition must
    // come first: it makes sure that word() has two bytes to read.
    if (at + 2 > data.size() || word(data, at) < 2 || at + word(data, at) > data.size()) {
      found.faults.append(
          QStringLiteral("byte %1: segment FF %2 runs past the end").arg(at - 2).arg(hex(marker)));
      break;
    }
    const int length = word(data, at);
    // Passes on the content without the length field, so the readers count their offsets from 0.
    readSegment(marker, data.mid(at + 2, length - 2), first, found);
    // Cleared after any segment, so a JFIF segment that comes second doesn't count as first.
    first = false;
    at += length;
    // The length of an SOS segment covers only its header; the compressed data behind it has no
    // length and must be searched for the next marker.
    if (marker == kSOS) at = skipScanData(data, at);
  }
  return found;
}

// Returns at most one fault: precision first, then the number of components, and the factors only
// when there are three to compare.
QStringList frameFaults(const Markers& found) {
  if (found.precision != 8) {
    return {QStringLiteral("has %1-bit samples; expected 8-bit").arg(found.precision)};
  }
  if (found.sampling.size() != 3) {
    return {QStringLiteral("has %1 components; expected 3 (YCbCr)").arg(found.sampling.size())};
  }
  if (found.sampling == QByteArray("\x22\x11\x11")) return {};
  QStringList factors;
  // Masking with 15 after the shift drops the sign bits that a negative char would bring along.
  for (char s : found.sampling) factors.append(QStringLiteral("%1×%2").arg((s >> 4) & 15).arg(s & 15));
  return {QStringLiteral("samples its components %1; expected 2×2, 1×1, 1×1 (4:2:0)")
              .arg(factors.join(QStringLiteral(", ")))};
}

}  // namespace

QStringList checkJpegStructure(const QByteArray& data, bool exif) {
  // The size is tested first so that the two reads stay in range. The walk relies on this start,
  // so nothing further is examined without it.
  if (data.size() < 4 || byte(data, 0) != 0xFF || byte(data, 1) != kSOI) {
    return {QStringLiteral("does not start with the start-of-image marker FF D8")};
  }
  const Markers found = walkMarkers(data);
  QStringList faults = found.faults;
  if (!found.jfifFirst) faults.append(QStringLiteral("has no JFIF APP0 segment right after SOI"));
  if (found.baselineFrames != 1) {
    faults.append(
        QStringLiteral("has %1 baseline frame headers (SOF0); expected one").arg(found.baselineFrames));
  }
  // Without a frame the missing header is already reported; precision 0 and no components would
  // only add misleading faults.
  if (found.baselineFrames > 0) faults += frameFaults(found);
  if (found.scans != 1) faults.append(QStringLiteral("has %1 scans (SOS); expected one").arg(found.scans));
  if (found.quantizationTables != 2) {
    faults.append(QStringLiteral("has %1 quantization tables; expected two").arg(found.quantizationTables));
  }
  if (found.huffmanTables != 4) {
    faults.append(QStringLiteral("has %1 Huffman tables; expected four").arg(found.huffmanTables));
  }
  if (found.endOfImage < 0) {
    faults.append(QStringLiteral("has no end-of-image marker FF D9"));
  } else if (found.endOfImage + 2 != data.size()) {
    faults.append(
        QStringLiteral("has %1 bytes after the end-of-image marker").arg(data.size() - found.endOfImage - 2));
  }
  // The Exif segment is tested both ways: missing where it is expected, and present where it
  // isn't.
  if (exif && found.exifSegments == 0) faults.append(QStringLiteral("lacks its Exif APP1 segment"));
  if (!exif && found.exifSegments > 0) {
    faults.append(QStringLiteral("has an Exif APP1 segment; only HDX, MAZU and ZHUGE carry one"));
  }
  return faults;
}

QStringList checkPicture(const QByteArray& name, const QByteArray& data, const PictureFacts& facts) {
  QStringList faults;
  const auto bytes = data.size();
  // Equal bounds mean an exact size and get a message with one number. With different bounds the
  // else branch names the range.
  if (facts.minBytes == facts.maxBytes && bytes != facts.minBytes) {
    faults.append(QStringLiteral("has %1 bytes; expected %2").arg(bytes).arg(facts.minBytes));
  } else if (bytes < facts.minBytes || bytes > facts.maxBytes) {
    faults.append(
        QStringLiteral("has %1 bytes; expected %2 to %3").arg(bytes).arg(facts.minBytes).arg(facts.maxBytes));
  }
  // A picture that doesn't decode becomes one more fault, and the structure is still checked
  // afterwards, which may show the cause.
  try {
    const QImage image = decodeJpeg(data);
    if (image.width() != facts.width) {
      faults.append(QStringLiteral("is %1 pixels wide; expected %2").arg(image.width()).arg(facts.width));
    }
    // As with the size, equal bounds ask for one exact height, as for T49; other images may lie
    // anywhere between the two.
    if (facts.minHeight == facts.maxHeight && image.height() != facts.minHeight) {
      faults.append(
          QStringLiteral("is %1 pixels high; expected %2").arg(image.height()).arg(facts.minHeight));
    } else if (image.height() < facts.minHeight || image.height() > facts.maxHeight) {
      faults.append(QStringLiteral("is %1 pixels high; expected %2 to %3")
                        .arg(image.height())
                        .arg(facts.minHeight)
                        .arg(facts.maxHeight));
    }
  } catch (const JpegError& error) {
    faults.append(QStringLiteral("does not decode: %1").arg(error.message()));
  }
  faults += checkJpegStructure(data, facts.exif);
  // The item's name is put in front last, so it covers the faults of this function and those of
  // checkJpegStructure alike.
  for (QString& fault : faults) fault.prepend(QStringLiteral("item %1: ").arg(QString::fromLatin1(name)));
  return faults;
}
