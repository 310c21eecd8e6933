#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// Baseline JFIF encoding with libjpeg's stock tables, and the exact-size fitting
// the picture store relies on.
namespace jpeg {

struct EncodeOptions {
    int quality = 90;
    bool exif = false;
    int commentBytes = 0; // total bytes of COM segments, markers included; 0 or >= 4
};

// Throws std::runtime_error with libjpeg's message when the encoder fails.
QByteArray encode(const QImage &image, const EncodeOptions &options);

struct FittedJpeg {
    QByteArray bytes;
    int quality = 0;
    int naturalSize = 0; // size before the comment padding
};

inline constexpr int kStartQuality = 92;
inline constexpr int kLowestQuality = 30;
inline constexpr int kCommentHeaderBytes = 4;

// Highest quality from kStartQuality down whose file, padded with comments,
// is exactly targetBytes long; nothing when even kLowestQuality is too big.
std::optional<FittedJpeg> encodeExact(const QImage &image, int targetBytes, bool exif);

} // namespace jpeg
