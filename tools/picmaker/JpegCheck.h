#pragma once

#include <QByteArray>
#include <QStringList>

// Independent reading of a finished file: the marker layout the store needs,
// and a full decode to confirm the dimensions.
namespace jpeg {

struct Expectation {
    int width = 0;
    int height = 0;
    int bytes = 0;
    bool exif = false;
};

// Empty when the file meets every expectation; otherwise one line per fault.
QStringList check(const QByteArray &file, const Expectation &expected);

} // namespace jpeg
