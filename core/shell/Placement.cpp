/*
 * Fits a remembered window size and position to the screens present now. The size is clamped
 * between a smallest client area and what the desktop leaves once the frame is taken off. The
 * position is kept if one screen shows enough of the title bar, and otherwise clamped into the
 * screen whose centre is nearest.
 */
#include "core/shell/Placement.h"

#include <algorithm>
#include <limits>

QSize fitClientSize(QSize stored, QSize desktop, QSize extra) {
  // The outer max keeps the upper bound from falling below the lower one, which std::clamp
  // requires: a desktop 100 wide with an extra of 10 gives 160, not 90.
  const int widest = std::max(kSmallestClientWidth, desktop.width() - extra.width());
  const int highest = std::max(kSmallestClientHeight, desktop.height() - extra.height());
  return {std::clamp(stored.width(), kSmallestClientWidth, widest),
          std::clamp(stored.height(), kSmallestClientHeight, highest)};
}

namespace {

// Squared distance between the centres of two rectangles.
long long distance(const QRect& a, const QRect& b) {
  // Held as long long for the squares: 50000 squared is already more than an int holds.
  const long long dx = a.center().x() - b.center().x();
  const long long dy = a.center().y() - b.center().y();
  return dx * dx + dy * dy;
}

}  // namespace

QPoint keepTitleBarOnScreen(QPoint topLeft, QSize titleBarSize, const QList<QRect>& screens) {
  const int frameWidth = std::max(1, titleBarSize.width());
  const int height = std::max(1, titleBarSize.height());
  const int grip = std::min(kTitleBarGrip, height);
  const QRect titleBar(topLeft, QSize(frameWidth, height));
  const QRect* nearest = nullptr;
  long long nearestDistance = std::numeric_limits<long long>::max();
  for (const QRect& screen : screens) {
    // Enough of it to take hold of.
    const QRect shared = screen.intersected(titleBar);
    // For a frame 800 wide and 30 high, 40 by 10 pixels on one screen are enough; parts on two
    // screens are not added up.
    if (shared.height() >= grip && shared.width() >= std::min(frameWidth, 4 * kTitleBarGrip)) return topLeft;
    if (distance(screen, titleBar) < nearestDistance) {
      nearestDistance = distance(screen, titleBar);
      nearest = &screen;
    }
  }
  if (!nearest) return topLeft;
  // QRect::right() is left + width - 1, hence the + 1. On a screen from 0 to 1919, a frame 800
  // wide may start at 1120 at most; one wider than the screen starts at its left edge.
  const int right = std::max(nearest->left(), nearest->right() + 1 - std::min(frameWidth, nearest->width()));
  const int bottom = std::max(nearest->top(), nearest->bottom() + 1 - height);
  return {std::clamp(topLeft.x(), nearest->left(), right), std::clamp(topLeft.y(), nearest->top(), bottom)};
}
