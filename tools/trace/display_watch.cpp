#include "tools/trace/display_watch.h"

#include <string>

namespace vorn::trace {

void DisplayWatch::Changed(const TImage& control, ImageChange change) {
  if (change == ImageChange::Visible) {
    writer_.Line((control.Visible() ? "show " : "hide ") + control.Name());
  } else if (IsDigitPosition(control)) {
    writer_.Line("pic " + control.Name() + " " + GlyphOf(control.GetPicture()));
  }
}

bool DisplayWatch::IsDigitPosition(const TImage& control) const {
  for (int i = 1; i <= 4; ++i) {
    if (groups_.NumPos[i] == &control) return true;
  }
  return false;
}

std::string DisplayWatch::GlyphOf(const Picture& picture) const {
  if (picture.Empty()) return "-";
  for (int d = 0; d <= 9; ++d) {
    if (groups_.NumImg[d] != nullptr && picture.SameAs(groups_.NumImg[d]->GetPicture())) return std::to_string(d);
  }
  return "?";
}

}  // namespace vorn::trace
