#include "render/face_outline.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

// How far in from the window's side row `y` of a corner's rows starts: the
// first pixel whose centre lies inside the corner's circle.
int Inset(int y, double radius) {
  const double above_centre = radius - (y + 0.5);
  if (above_centre <= 0) return 0;
  const double reach = std::sqrt(std::max(0.0, radius * radius - above_centre * above_centre));
  return int(std::ceil(radius - reach - 0.5));
}

}  // namespace

std::vector<Rect> FaceOutline(int window_width, int window_height, double zoom) {
  std::vector<Rect> bands;
  if (window_width <= 0 || window_height <= 0) return bands;
  const double radius = std::min({kCaseCornerRadius * zoom, window_width / 2.0, window_height / 2.0});
  for (int y = 0; y < window_height; ++y) {
    // The rows below the middle mirror those above it.
    const int inset = std::min(Inset(std::min(y, window_height - 1 - y), radius), window_width / 2);
    if (2 * inset >= window_width) continue;
    if (!bands.empty() && bands.back().left == inset && bands.back().bottom == y) {
      bands.back().bottom = y + 1;
    } else {
      bands.push_back(Rect{inset, y, window_width - inset, y + 1});
    }
  }
  return bands;
}

}  // namespace vorn
