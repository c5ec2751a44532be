// Where a top-level window stands on the desktop's screens: plain
// arithmetic on rectangles in screen pixels, with no window system behind
// it, so that every rule of placing a window is the same in each front end
// and tested headless.
//
// A screen here is its usable area (the part the desktop's panels leave
// free), the first one given being the primary screen. A window is its
// outer rectangle. No function fails: a window larger than the area it is
// kept in is put at the area's left or top edge on that axis, and with no
// screens at all a window stays where it is asked to be.
#pragma once

#include <optional>
#include <span>

namespace vorn {

struct WindowRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }   // one past the last column
  int Bottom() const { return top + height; }  // one past the last row
  bool Contains(int x, int y) const { return x >= left && x < Right() && y >= top && y < Bottom(); }
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

struct WindowPoint {
  int left = 0;
  int top = 0;
  friend bool operator==(const WindowPoint&, const WindowPoint&) = default;
};

// Whether a window of width x height fits inside `area` (touching its edges
// is inside).
bool FitsIn(int width, int height, const WindowRect& area);

// `window` moved the least distance that brings it inside `area`.
WindowRect KeptInside(WindowRect window, const WindowRect& area);

// `window` given the new size about its own centre, then kept inside `area`:
// where a window goes when its size changes.
WindowRect ResizedAboutCentre(const WindowRect& window, int width, int height, const WindowRect& area);

// A window of width x height centred over `over`, kept inside `area`.
WindowRect CentredOver(const WindowRect& over, int width, int height, const WindowRect& area);

// Where a window of width x height opens: at `stored` when the window's
// centre there lies on one of `screens` (then kept inside that screen);
// otherwise, or with nothing stored, centred on the primary screen.
WindowRect OpeningPlace(std::optional<WindowPoint> stored, int width, int height, std::span<const WindowRect> screens);

}  // namespace vorn
