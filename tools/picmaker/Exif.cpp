/*
 * Builds the metadata block by appending bytes in file order, with the offsets worked out
 * beforehand, so the bytes written and the offset constants must change together.
 */
#include "Exif.h"

#include <cstdint>

namespace {

void put16(QByteArray &out, std::uint16_t v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void put32(QByteArray &out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

constexpr std::uint16_t kTagOrientation = 0x0112;
constexpr std::uint16_t kTagSoftware = 0x0131;
constexpr std::uint16_t kTypeAscii = 2;
constexpr std::uint16_t kTypeShort = 3;

} // namespace

QByteArray exifPayload(const QByteArray &software)
{
    QByteArray ascii = software;
    ascii.append('\0');

    const std::uint16_t entryCount = 2;
    const std::uint32_t ifdOffset = 8;
    // Counted from the "II" mark, not from the payload start: 8 header bytes, 2 for the entry
    // count, two 12-byte entries and 4 for the next-IFD link give 38.
    const std::uint32_t valueOffset = ifdOffset + 2 + entryCount * 12 + 4;

    QByteArray tiff;
    tiff.append("II", 2);
    put16(tiff, 42);
    put32(tiff, ifdOffset);

    put16(tiff, entryCount);
    // Entries must be sorted by tag.
    put16(tiff, kTagOrientation);
    put16(tiff, kTypeShort);
    put32(tiff, 1);
    put16(tiff, 1); // top-left
    put16(tiff, 0);

    put16(tiff, kTagSoftware);
    put16(tiff, kTypeAscii);
    put32(tiff, std::uint32_t(ascii.size()));
    // The size counts the ending NUL, so up to three characters fit inside the entry itself,
    // padded to four bytes.
    if (ascii.size() <= 4) {
        tiff.append(ascii.leftJustified(4, '\0'));
    } else {
        put32(tiff, valueOffset);
    }

    put32(tiff, 0); // no next IFD
    if (ascii.size() > 4)
        tiff.append(ascii);

    QByteArray payload("Exif\0\0", 6);
    payload.append(tiff);
    return payload;
}
