/*
 * Collects faults as text lines instead of stopping at the first one: the length and last two
 * bytes are tested, then the marker segments are walked by hand, then libjpeg decodes the same
 * bytes. The walk and the decode run independently, so a file can fail either or both. Within the
 * walk, tables, frames and scans are tallied segment by segment and compared with fixed totals
 * only once the loop is over. Decoding must succeed before its width and height are compared with
 * the expected ones.
 */
#include "JpegCheck.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace jpeg {
namespace {

constexpr unsigned char kSOI = 0xD8, kEOI = 0xD9, kSOS = 0xDA, kDQT = 0xDB, kDHT = 0xC4, kDRI = 0xDD,
                        kSOF0 = 0xC0, kAPP0 = 0xE0, kAPP1 = 0xE1, kCOM = 0xFE;

int byteAt(const QByteArray &b, qsizetype i)
{
    // QByteArray holds char, which may be signed; without the cast 0xFF could read as -1 and no
    // marker comparison would match. The index must be in range, so callers test sizes first.
    return static_cast<unsigned char>(b.at(i));
}

int be16(const QByteArray &b, qsizetype i)
{
    return (byteAt(b, i) << 8) | byteAt(b, i + 1);
}

bool isStartOfFrame(int marker)
{
    // The range C0 to CF also holds three codes that are not frame headers: C4 defines Huffman
    // tables, C8 is reserved and CC sets arithmetic conditioning.
    return marker >= 0xC0 && marker <= 0xCF && marker != kDHT && marker != 0xC8 && marker != 0xCC;
}

struct MarkerCounts {
    int quantTables = 0;
    int huffmanTables = 0;
    int scans = 0;
    int frames = 0;
    bool jfifFirst = false;
    bool exif = false;
};

// The size test covers the six fixed bytes and three component entries, so the later reads need no
// further bounds checks. Each entry is id, sampling, table number, which puts the sampling bytes
// at offsets 7, 10 and 13.
void checkFrame(const QByteArray &seg, QStringList &faults)
{
    // seg: precision, height, width, component count, then 3 bytes per component
    if (seg.size() < 6 + 9) {
        faults << "frame header too short";
        return;
    }
    if (byteAt(seg, 0) != 8)
        faults << "samples are not 8-bit";
    if (byteAt(seg, 5) != 3) {
        faults << "not three components";
        return;
    }
    // The high four bits are the horizontal factor and the low four the vertical one. 2x2 for the
    // first component against 1x1 for the others gives 4:2:0.
    const int expectedSampling[3] = { 0x22, 0x11, 0x11 };
    for (int c = 0; c < 3; ++c) {
        if (byteAt(seg, 6 + 3 * c + 1) != expectedSampling[c])
            faults << QString("component %1 is not sampled 4:2:0").arg(c + 1);
    }
}

// One segment may hold several tables, so tables are counted rather than segments. Each starts
// with a byte whose high four bits are zero for 8-bit entries: two such tables take 130 bytes, and
// i goes 0, 65, 130.
int countQuantTables(const QByteArray &seg)
{
    int count = 0;
    for (qsizetype i = 0; i < seg.size(); ++count)
        i += 1 + ((byteAt(seg, i) >> 4) ? 128 : 64);
    return count;
}

// A table is one id byte, sixteen counts of codes by length, then as many symbols as the counts
// add up to. With 12 symbols it takes 17 + 12 = 29 bytes, so the next table begins at 29. The loop
// condition guarantees that all sixteen counts can be read.
int countHuffmanTables(const QByteArray &seg)
{
    int count = 0;
    for (qsizetype i = 0; i + 17 <= seg.size(); ++count) {
        int symbols = 0;
        for (int k = 1; k <= 16; ++k)
            symbols += byteAt(seg, i + k);
        i += 17 + symbols;
    }
    return count;
}

// Walks the entropy-coded data after SOS; returns the offset of the next marker.
qsizetype skipScan(const QByteArray &file, qsizetype i, QStringList &faults)
{
    while (i + 1 < file.size()) {
        if (byteAt(file, i) != 0xFF) {
            ++i;
            continue;
        }
        const int next = byteAt(file, i + 1);
        // FF 00 is a data byte of FF with its stuffed zero, so both are passed over. After FF FF
        // only one byte is skipped, because the second FF may itself begin a marker: in FF FF D9
        // the result is the offset of the second FF.
        if (next == 0x00 || next == 0xFF) {
            i += next == 0x00 ? 2 : 1;
            continue;
        }
        if (next >= 0xD0 && next <= 0xD7) {
            faults << "restart marker inside the scan";
            i += 2;
            continue;
        }
        return i;
    }
    // Running out of data ends the caller's loop too; the missing EOI is reported by check().
    return file.size();
}

void checkMarkers(const QByteArray &file, const Expectation &expected, QStringList &faults)
{
    if (file.size() < 4 || byteAt(file, 0) != 0xFF || byteAt(file, 1) != kSOI) {
        faults << "does not start with SOI";
        return;
    }
    MarkerCounts counts;
    qsizetype i = 2;
    bool first = true;
    while (i + 2 <= file.size()) {
        if (byteAt(file, i) != 0xFF) {
            faults << QString("garbage at offset %1").arg(i);
            return;
        }
        const int marker = byteAt(file, i + 1);
        if (marker == kEOI) {
            if (i + 2 != file.size())
                faults << "bytes follow the EOI marker";
            break;
        }
        if (i + 4 > file.size()) {
            faults << "segment header cut short";
            break;
        }
        const int length = be16(file, i + 2);
        const QByteArray seg = file.mid(i + 4, length - 2);
        // The explicit length keeps the terminating zero in the comparison. Only the first segment
        // after SOI can set this flag, so a JFIF header further on does not count.
        if (first)
            counts.jfifFirst = marker == kAPP0 && seg.startsWith(QByteArray("JFIF\0", 5));
        first = false;

        if (marker == kDQT)
            counts.quantTables += countQuantTables(seg);
        else if (marker == kDHT)
            counts.huffmanTables += countHuffmanTables(seg);
        else if (marker == kDRI)
            faults << "has a restart interval";
        else if (marker == kAPP1 && seg.startsWith(QByteArray("Exif\0\0", 6)))
            counts.exif = true;
        else if (isStartOfFrame(marker)) {
            ++counts.frames;
            if (marker != kSOF0)
                faults << QString("frame type FF%1 is not baseline").arg(marker, 2, 16);
            checkFrame(seg, faults);
        } else if (marker != kCOM && (marker < kAPP0 || marker > 0xEF) && marker != kSOS)
            faults << QString("unexpected marker FF%1").arg(marker, 2, 16);

        // The length field counts itself but not the two marker bytes. A segment at offset 20 with
        // length 67 therefore has 65 payload bytes and is followed at 20 + 2 + 67 = 89. After SOS
        // that position is the start of entropy-coded data, which has no length and must be
        // scanned.
        i += 2 + length;
        if (marker == kSOS) {
            ++counts.scans;
            i = skipScan(file, i, faults);
        }
    }
    if (!counts.jfifFirst)
        faults << "no JFIF APP0 right after SOI";
    if (counts.frames != 1)
        faults << QString("%1 frame headers").arg(counts.frames);
    if (counts.scans != 1)
        faults << QString("%1 scans").arg(counts.scans);
    if (counts.quantTables != 2)
        faults << QString("%1 quantization tables").arg(counts.quantTables);
    if (counts.huffmanTables != 4)
        faults << QString("%1 Huffman tables").arg(counts.huffmanTables);
    if (counts.exif != expected.exif)
        faults << (expected.exif ? "Exif segment missing" : "unexpected Exif segment");
}

struct DecodeError {
    // Must stay the first member: libjpeg hands back a pointer to base, and the error handler
    // casts it to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onDecodeError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<DecodeError *>(info->err)->jump, 1);
}

// Warnings are counted and reported as a fault, not printed.
void quietly(j_common_ptr) { }

struct DecoderState {
    jpeg_decompress_struct cinfo {};
    DecodeError err {};
    int width = 0;
    int height = 0;
    JSAMPARRAY row = nullptr;
};

// The state belongs to the caller, so values written after setjmp are still defined if longjmp
// returns here. The jump target is set before the decoder is created because creation can fail as
// well. libjpeg reads the file's bytes in place, and the row buffer comes from its image pool, so
// destroying the decoder releases it.
bool decodeFully(DecoderState &s, const QByteArray &file)
{
    s.cinfo.err = jpeg_std_error(&s.err.base);
    s.err.base.error_exit = onDecodeError;
    s.err.base.output_message = quietly;
    if (setjmp(s.err.jump)) {
        jpeg_destroy_decompress(&s.cinfo);
        return false;
    }
    jpeg_create_decompress(&s.cinfo);
    jpeg_mem_src(&s.cinfo, reinterpret_cast<const unsigned char *>(file.constData()),
        static_cast<unsigned long>(file.size()));
    jpeg_read_header(&s.cinfo, TRUE);
    jpeg_start_decompress(&s.cinfo);
    s.width = int(s.cinfo.output_width);
    s.height = int(s.cinfo.output_height);
    s.row = (*s.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&s.cinfo), JPOOL_IMAGE,
        s.cinfo.output_width * s.cinfo.output_components, 1);
    while (s.cinfo.output_scanline < s.cinfo.output_height)
        jpeg_read_scanlines(&s.cinfo, s.row, 1);
    jpeg_finish_decompress(&s.cinfo);
    // libjpeg carries on after recoverable damage and only counts a warning, so reaching the last
    // row is not enough to pass.
    const bool clean = s.err.base.num_warnings == 0;
    jpeg_destroy_decompress(&s.cinfo);
    return clean;
}

} // namespace

QStringList check(const QByteArray &file, const Expectation &expected)
{
    QStringList faults;
    if (file.size() != expected.bytes)
        faults << QString("size %1, want %2").arg(file.size()).arg(expected.bytes);
    if (file.size() < 2 || byteAt(file, file.size() - 2) != 0xFF || byteAt(file, file.size() - 1) != kEOI)
        faults << "does not end with EOI";
    checkMarkers(file, expected, faults);

    DecoderState state;
    if (!decodeFully(state, file)) {
        faults << "libjpeg cannot decode it cleanly";
    } else if (state.width != expected.width || state.height != expected.height) {
        faults << QString("decodes to %1 x %2, want %3 x %4")
                      .arg(state.width)
                      .arg(state.height)
                      .arg(expected.width)
                      .arg(expected.height);
    }
    return faults;
}

} // namespace jpeg
