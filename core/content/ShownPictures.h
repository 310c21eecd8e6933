#pragma once
// The pictures as the windows show them. In a Traditional script the pictures that carry words
// (the system cards, the lot tube's label) come lettered in Traditional, from versions kept beside
// the store; the store's own items stay as they are.

#include "core/platform/Script.h"

#include <QByteArray>
#include <QString>

class ContentStore;
class JpegPicture;

// The bytes of the picture item as shown in the script. Throws ResourceNotFound like the store.
QByteArray shownPictureBytes(const ContentStore& store, const QString& name, TextScript script);
// Decodes the picture item as shown in the script into picture.
void loadShownPicture(const ContentStore& store, const QString& name, TextScript script,
                      JpegPicture& picture);
