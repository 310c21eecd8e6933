#pragma once
// Checks of the picture items: the marker structure every picture must have, and the sizes
// that each one must meet.

#include "Inventory.h"

#include <QByteArray>
#include <QStringList>

// The markers of a JPEG as the store needs them: SOI, a JFIF APP0 right after it, one baseline
// 8-bit frame of three components sampled 4:2:0, two quantization and four Huffman tables in all,
// one scan, no restart interval, and EOI as the very last bytes. exif says whether an Exif APP1
// segment must be there or must not.
QStringList checkJpegStructure(const QByteArray& data, bool exif);

// All of the above for one item, and its byte count and pixel size. Problems start "item NAME: ".
QStringList checkPicture(const QByteArray& name, const QByteArray& data, const PictureFacts& facts);
