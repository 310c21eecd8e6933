/*
 * Chooses the picture bytes to show for a script, preferring a Traditional version from the
 * program's resources and otherwise reading the content store.
 */
#include "core/content/ShownPictures.h"

#include "core/content/ContentStore.h"
#include "core/platform/JpegPicture.h"

#include <QFile>

namespace {

// The Traditional version of a picture, where the picture carries words; else nothing.
QByteArray traditionalVersion(const QString& name) {
  // Resource paths are case-sensitive, so the name is upper-cased to match the file names.
  QFile file(QStringLiteral(":/traditional/%1.jpg").arg(name.toUpper()));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QByteArray shownPictureBytes(const ContentStore& store, const QString& name, TextScript script) {
  if (script != TextScript::Simplified) {
    QByteArray traditional = traditionalVersion(name);
    // A missing or empty version falls through to the store, where an unknown name throws.
    if (!traditional.isEmpty()) return traditional;
  }
  return store.openItem(name)->readAll();
}

void loadShownPicture(const ContentStore& store, const QString& name, TextScript script,
                      JpegPicture& picture) {
  picture.loadFromData(shownPictureBytes(store, name, script));
}
