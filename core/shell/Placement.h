#pragma once
// Where a restored window may go: a stored size the screens cannot show, or a position that puts
// the title bar off every screen (a monitor unplugged since), is brought back within reach.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

inline constexpr int kSmallestClientWidth = 160;
inline constexpr int kSmallestClientHeight = 120;
// The strip at the top of the frame where the title bar lies, as long as the window manager has not
// said how high its frame's top is; and how much of it on a screen is enough to take hold of and
// drag the window back.
inline constexpr int kTitleBarHeight = 30;
inline constexpr int kTitleBarGrip = 10;
// A stored position that says the window was never placed: it opens over the window it belongs to.
inline constexpr int kNotPlaced = -2147483647 - 1;

// The client size limited to at least the smallest and at most the desktop's available area less
// the frame and menu around the client (extra).
QSize fitClientSize(QSize stored, QSize desktop, QSize extra);

// The frame's top-left corner, moved onto the nearest screen when the title bar (as wide as the
// frame, as high as its top) would lie on none of them; unchanged otherwise, and when there are no
// screens.
QPoint keepTitleBarOnScreen(QPoint topLeft, QSize titleBar, const QList<QRect>& screens);
