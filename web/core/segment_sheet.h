// The segment sheet: every segment drawing of the catalogue on one SVG
// sheet (art/segments.svg of the page), so that the page loads and decodes
// one picture instead of one per segment.
//
// The drawing of control i (assets/src/segments/<name>.svg, in window
// pixels: its viewBox is the control's rectangle) keeps its viewBox and is
// placed at SheetCell(i) at its control's size, in a cell of its own:
// kSheetColumns cells of kCellWidth x kCellHeight to a row, in catalogue
// order, whether or not a control has a drawing. The page cuts the drawing
// of control i from there.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace vorn {

inline constexpr int kSheetColumns = 8;
inline constexpr int kCellWidth = 64;
inline constexpr int kCellHeight = 92;

struct ControlSpec;

// Whether a control has a drawing of its own on the sheet (a segment or a
// glyph; Im_Miss3 copies Im_Miss2's picture and has none).
bool HasSegmentDrawing(const ControlSpec& control);

struct SheetCell {
  int x, y;
};

SheetCell SegmentSheetCell(size_t control);

// The sheet, from the text of each drawing as `read` gives it (a file that
// cannot be read is an error naming it). A drawing must be one <svg>
// element with a viewBox, and its control must fit in a cell.
using DrawingReader = std::function<Result<std::string>(std::string_view name)>;
Result<std::string> SegmentSheet(const DrawingReader& read);

}  // namespace vorn
