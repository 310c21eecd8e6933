/*
 * Encodes an image in memory and can pad the result to an exact byte count with COM segments.
 * encodeExact() measures the unpadded size at falling qualities, then encodes again with the
 * difference as padding. encode() prepares the segments and owns their bytes, while runEncoder()
 * makes the libjpeg calls and reports failure by return value, which encode() turns into an
 * exception.
 */
#include "JpegWriter.h"

#include "Exif.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace jpeg {
namespace {

constexpr int kComMarker = JPEG_COM;
constexpr int kApp1Marker = JPEG_APP0 + 1;
constexpr int kMaxSegmentBytes = 65535 + 2; // length field plus the marker itself
const char kCommentNote[] = "chengxin wendao";

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onLibjpegError(j_common_ptr info)
{
    // The cast relies on base being the first member. The text is formatted before the jump, while
    // the error details are at hand, and stays in the state for the exception.
    auto *err = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// Everything libjpeg touches lives here, so nothing with a destructor sits
// between setjmp and a possible longjmp.
struct EncoderState {
    jpeg_compress_struct cinfo {};
    ErrorManager err {};
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
};

// Borrows its payload: the byte array must outlive the encoder run.
struct Segment {
    int marker;
    const QByteArray *data;
};

bool runEncoder(EncoderState &s, const QImage &rgb, int quality, const std::vector<Segment> &segments)
{
    s.cinfo.err = jpeg_std_error(&s.err.base);
    s.err.base.error_exit = onLibjpegError;
    if (setjmp(s.err.jump)) {
        jpeg_destroy_compress(&s.cinfo);
        return false;
    }
    jpeg_create_compress(&s.cinfo);
    jpeg_mem_dest(&s.cinfo, &s.buffer, &s.size);

    s.cinfo.image_width = JDIMENSION(rgb.width());
    s.cinfo.image_height = JDIMENSION(rgb.height());
    s.cinfo.input_components = 3;
    s.cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. For RGB they choose
    // YCbCr with 4:2:0 sampling, the layout check() asks for.
    jpeg_set_defaults(&s.cinfo);
    jpeg_set_quality(&s.cinfo, quality, TRUE);
    // The store expects the stock tables, one sequential scan, no restarts.
    s.cinfo.optimize_coding = FALSE;
    s.cinfo.arith_code = FALSE;
    s.cinfo.restart_interval = 0;
    s.cinfo.restart_in_rows = 0;
    s.cinfo.write_JFIF_header = TRUE;

    // Starting writes SOI and the JFIF header, so extra segments land right after them. They have
    // to be written before the first scanline, which brings out the frame header.
    jpeg_start_compress(&s.cinfo, TRUE);
    for (const Segment &segment : segments) {
        jpeg_write_marker(&s.cinfo, segment.marker,
            reinterpret_cast<const JOCTET *>(segment.data->constData()), unsigned(segment.data->size()));
    }
    while (s.cinfo.next_scanline < s.cinfo.image_height) {
        // Rows are fetched one at a time because QImage may pad them to a four-byte boundary.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(s.cinfo.next_scanline)));
        jpeg_write_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_compress(&s.cinfo);
    jpeg_destroy_compress(&s.cinfo);
    return true;
}

// Splits the padding so that no segment is longer than a length field allows
// and none is left shorter than its own header.
std::vector<QByteArray> commentPayloads(int commentBytes)
{
    std::vector<QByteArray> payloads;
    int remaining = commentBytes;
    while (remaining > 0) {
        int segment = std::min(remaining, kMaxSegmentBytes);
        const int rest = remaining - segment;
        // A leftover of 1 to 3 bytes could not hold a segment header, so four bytes move over to
        // it. For 65539 the first segment would be 65537 with 2 left; it becomes 65533, leaving a
        // valid segment of 6.
        if (rest > 0 && rest < kCommentHeaderBytes)
            segment -= kCommentHeaderBytes;
        QByteArray payload(kCommentNote);
        // The note is cut when space is short and filled with spaces when there is room: a 10-byte
        // segment carries "chengx", a 4-byte one nothing.
        payload = payload.left(segment - kCommentHeaderBytes);
        payload = payload.leftJustified(segment - kCommentHeaderBytes, ' ');
        payloads.push_back(payload);
        remaining -= segment;
    }
    return payloads;
}

} // namespace

QByteArray encode(const QImage &image, const EncodeOptions &options)
{
    if (options.commentBytes != 0 && options.commentBytes < kCommentHeaderBytes)
        throw std::invalid_argument("comment padding shorter than a segment header");

    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const QByteArray exif = exifPayload("chengxin wendao picmaker");
    const std::vector<QByteArray> comments = commentPayloads(options.commentBytes);

    std::vector<Segment> segments;
    if (options.exif)
        segments.push_back({ kApp1Marker, &exif });
    for (const QByteArray &comment : comments)
        segments.push_back({ kComMarker, &comment });

    EncoderState state;
    const bool ok = runEncoder(state, rgb, options.quality, segments);
    QByteArray result;
    // The byte array takes its own copy, so libjpeg's malloc'd buffer can be released with free.
    if (ok)
        result = QByteArray(reinterpret_cast<const char *>(state.buffer), qsizetype(state.size));
    std::free(state.buffer);
    if (!ok)
        throw std::runtime_error(std::string("libjpeg: ") + state.err.message);
    return result;
}

std::optional<FittedJpeg> encodeExact(const QImage &image, int targetBytes, bool exif)
{
    for (int quality = kStartQuality; quality >= kLowestQuality; --quality) {
        const int natural = int(encode(image, { quality, exif, 0 }).size());
        const int gap = targetBytes - natural;
        // A negative gap means the file is too big, and 1 to 3 bytes cannot form a segment; both
        // move on to the next lower quality. With a target of 50000, a natural size of 49998 is
        // skipped, while 49990 gets a 10-byte comment.
        if (gap != 0 && gap < kCommentHeaderBytes)
            continue;
        QByteArray bytes = encode(image, { quality, exif, gap });
        if (bytes.size() != targetBytes)
            throw std::logic_error("comment padding did not land on the target size");
        return FittedJpeg { bytes, quality, natural };
    }
    return std::nullopt;
}

} // namespace jpeg
