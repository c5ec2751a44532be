#include "display/lcd_segments.h"

namespace vorn {

std::vector<LcdSegment> LcdSegments(const MainControls& controls) {
  std::vector<LcdSegment> segments;
  for (size_t i = 0; i < kControlCount; ++i) {
    const ControlId id = ControlId(i);
    if (!kCatalogue[i].transparent) continue;
    const bool digit = id == Im_NumPos1 || id == Im_NumPos2 || id == Im_NumPos3 || id == Im_NumPos4;
    segments.push_back(LcdSegment{&controls[id], &controls[digit ? Im_Num8 : id]});
  }
  return segments;
}

Rect LcdScreenRect() {
  const ControlSpec& screen = kCatalogue[Im_SchermoTop];
  return Rect{screen.left, screen.top, screen.left + screen.width, screen.top + screen.height};
}

}  // namespace vorn
