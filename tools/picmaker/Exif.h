#pragma once

#include <QByteArray>

// The APP1 payload: "Exif\0\0" and a little-endian TIFF block holding one IFD
// with Orientation = 1 and a Software string.
QByteArray exifPayload(const QByteArray &software);
