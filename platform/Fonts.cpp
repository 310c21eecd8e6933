/*
 * Registers the faces that replace the program's Chinese face where it is not installed, tried in
 * the order listed, and makes fonts of that face.
 */
#include "platform/Fonts.h"

#include <QStringList>

void InstallChineseFonts() {
  const QStringList songFaces = {QStringLiteral("AR PL UMing CN"),
                                 QStringLiteral("Noto Serif CJK SC"),
                                 QStringLiteral("Noto Sans CJK SC")};
  QFont::insertSubstitutions(kSongFace, songFaces);
}

QFont SongFont(int pixelHeight) {
  QFont font(kSongFace);
  // A size in pixels does not change with the screen's resolution in dots per inch.
  font.setPixelSize(pixelHeight);
  return font;
}

QFont FormFont() { return SongFont(12); }
