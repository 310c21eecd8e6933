#pragma once

#include "Lettering.h"

#include <QImage>
#include <QSize>

#include <string_view>

// Renderers for every picture; each returns an opaque RGB image of `size`.
QImage renderSystemCard(
    std::string_view name, QSize size, Lettering lettering = Lettering::Simplified); // GUANDI … TONGYONG
QImage renderLotTube(int frame, QSize size, Lettering lettering = Lettering::Simplified); // frame 1 or 2
QImage renderTuiBei(int n, QSize size); // 1 … 60

// Icons for the shell.
QImage renderAppIcon(); // 32 x 32, 256-colour palette
QImage renderDesktopIcon(int size); // size x size, for the desktop's icon theme
QImage renderMenuGlyph(std::string_view name); // 16 x 16 with alpha
inline constexpr std::string_view kMenuGlyphs[] = { "setfont", "import", "saveas", "print" };
