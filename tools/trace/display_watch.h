// DisplayWatch: traces what the player sees of the main window's controls.
//
// Told of every real change of a control (ImageSurface::on_change), it
// writes "show NAME" or "hide NAME" for a change of visibility, and for a
// new picture in one of the four digit positions "pic NAME D" when it is the
// glyph of digit D (a copy of NumImg[D]'s picture), "pic NAME -" when the
// position was blanked, or "pic NAME ?" for any other picture. Picture
// changes of other controls are not seen by the player and are not traced.
// The segment groups are read at each change, so the watch may be attached
// before the main window binds them; they must outlive the watch.
#pragma once

#include <string>

#include "display/segments.h"
#include "tools/trace/trace_writer.h"

namespace vorn::trace {

class DisplayWatch {
 public:
  DisplayWatch(const Segments& groups, TraceWriter& writer) : groups_(groups), writer_(writer) {}

  void Changed(const TImage& control, ImageChange change);

 private:
  bool IsDigitPosition(const TImage& control) const;
  // "0".."9", "-" for the empty picture, "?" for a picture of no glyph.
  std::string GlyphOf(const Picture& picture) const;

  const Segments& groups_;
  TraceWriter& writer_;
};

}  // namespace vorn::trace
