/*
 * Points the face name 宋体 at installed fonts through Qt's substitution table, which the whole
 * program shares, and makes fonts that ask for that name.
 */
#include "core/platform/Fonts.h"

#include <QStringList>

void installChineseFonts(TextScript script) {
  const QStringList simplified = {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                                  QStringLiteral("Noto Sans CJK SC")};
  // Noto first: the AR PL faces lack some of Hong Kong's own forms (説, 綫 …).
  const QStringList hongKong = {QStringLiteral("Noto Serif CJK HK"), QStringLiteral("AR PL UMing HK"),
                                QStringLiteral("Noto Serif CJK TC"), QStringLiteral("AR PL UMing TW")};
  const QStringList taiwan = {QStringLiteral("AR PL UMing TW"), QStringLiteral("Noto Serif CJK TC"),
                              QStringLiteral("AR PL UMing HK"), QStringLiteral("Noto Serif CJK HK")};
  // insertSubstitutions appends to the list, so without this the faces of an earlier call would
  // stay in front.
  QFont::removeSubstitutions(kSongFace);
  switch (script) {
    case TextScript::Simplified: QFont::insertSubstitutions(kSongFace, simplified); break;
    // The Simplified faces follow as a fallback for a system that has none of the Traditional
    // ones.
    case TextScript::HongKong: QFont::insertSubstitutions(kSongFace, hongKong + simplified); break;
    case TextScript::Taiwan: QFont::insertSubstitutions(kSongFace, taiwan + simplified); break;
  }
}

QFont songFont(int pixelHeight) {
  QFont font(kSongFace);
  // A size in pixels does not change with the screen's resolution, as one in points would.
  font.setPixelSize(pixelHeight);
  return font;
}

QFont windowFont() { return songFont(12); }
