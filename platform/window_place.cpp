#include "platform/window_place.h"

#include <algorithm>

namespace vorn {

namespace {

// The start of a span of `length` on an axis from `from` of `room`, moved
// the least that keeps it inside; at `from` when it is longer than `room`.
int KeptOnAxis(int start, int length, int from, int room) {
  return std::max(from, std::min(start, from + room - length));
}

}  // namespace

bool FitsIn(int width, int height, const WindowRect& area) { return width <= area.width && height <= area.height; }

WindowRect KeptInside(WindowRect window, const WindowRect& area) {
  window.left = KeptOnAxis(window.left, window.width, area.left, area.width);
  window.top = KeptOnAxis(window.top, window.height, area.top, area.height);
  return window;
}

WindowRect ResizedAboutCentre(const WindowRect& window, int width, int height, const WindowRect& area) {
  // Doubled coordinates keep the centre exact for odd sizes.
  const long centre_x2 = 2L * window.left + window.width;
  const long centre_y2 = 2L * window.top + window.height;
  const WindowRect resized{int((centre_x2 - width) / 2), int((centre_y2 - height) / 2), width, height};
  return KeptInside(resized, area);
}

WindowRect CentredOver(const WindowRect& over, int width, int height, const WindowRect& area) {
  return ResizedAboutCentre(over, width, height, area);
}

WindowRect OpeningPlace(std::optional<WindowPoint> stored, int width, int height, std::span<const WindowRect> screens) {
  if (screens.empty()) {
    const WindowPoint at = stored.value_or(WindowPoint{});
    return {at.left, at.top, width, height};
  }
  if (stored) {
    const WindowRect there{stored->left, stored->top, width, height};
    const int centre_x = int((2L * there.left + width) / 2);
    const int centre_y = int((2L * there.top + height) / 2);
    for (const WindowRect& screen : screens) {
      if (screen.Contains(centre_x, centre_y)) return KeptInside(there, screen);
    }
  }
  return CentredOver(screens.front(), width, height, screens.front());
}

}  // namespace vorn
