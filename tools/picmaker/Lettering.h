#pragma once

#include <QString>

// The script of the words drawn on a picture: the store's pictures are lettered in Simplified,
// the versions the Traditional windows show in Traditional.
enum class Lettering { Simplified, Traditional };

// The words as drawn in that lettering; throws for words the Traditional table lacks.
QString lettered(const QString &simplified, Lettering lettering);
