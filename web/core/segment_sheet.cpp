#include "web/core/segment_sheet.h"

#include "display/catalogue.h"

namespace vorn {

namespace {

// The drawing as a cell of the sheet: its root element placed at `cell`,
// its content as it is.
Result<std::string> Placed(const ControlSpec& c, const std::string& drawing, SheetCell cell) {
  using R = Result<std::string>;
  const std::string name(c.name);
  const size_t root = drawing.find("<svg");
  const size_t root_end = root == std::string::npos ? root : drawing.find('>', root);
  const size_t end = drawing.rfind("</svg>");
  if (root_end == std::string::npos || end == std::string::npos || end < root_end) {
    return R::Fail(name + ".svg: not one <svg> element");
  }
  const std::string tag = drawing.substr(root, root_end - root);
  const size_t view = tag.find("viewBox=\"");
  const size_t view_end = view == std::string::npos ? view : tag.find('"', view + 9);
  if (view_end == std::string::npos) return R::Fail(name + ".svg: no viewBox");
  if (c.width > kCellWidth || c.height > kCellHeight) return R::Fail(name + " is larger than a cell of the sheet");
  return R::Ok("<svg id=\"" + name + "\" x=\"" + std::to_string(cell.x) + "\" y=\"" + std::to_string(cell.y) +
               "\" width=\"" + std::to_string(c.width) + "\" height=\"" + std::to_string(c.height) + "\" " +
               tag.substr(view, view_end + 1 - view) + ">" + drawing.substr(root_end + 1, end - root_end - 1) +
               "</svg>\n");
}

}  // namespace

bool HasSegmentDrawing(const ControlSpec& c) {
  return c.picture == PictureFile::Bitmap1 || c.picture == PictureFile::Bitmap8;
}

SheetCell SegmentSheetCell(size_t control) {
  return {int(control % kSheetColumns) * kCellWidth, int(control / kSheetColumns) * kCellHeight};
}

Result<std::string> SegmentSheet(const DrawingReader& read) {
  using R = Result<std::string>;
  const int rows = int((kControlCount + kSheetColumns - 1) / kSheetColumns);
  std::string sheet = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(kSheetColumns * kCellWidth) + "\" height=\"" + std::to_string(rows * kCellHeight) +
                      "\">\n";
  for (size_t i = 0; i < kControlCount; ++i) {
    const ControlSpec& c = kCatalogue[i];
    if (!HasSegmentDrawing(c)) continue;
    const Result<std::string> drawing = read(c.name);
    if (!drawing.ok()) return R::Fail(drawing.error());
    const Result<std::string> placed = Placed(c, drawing.value(), SegmentSheetCell(i));
    if (!placed.ok()) return placed;
    sheet += placed.value();
  }
  return R::Ok(sheet + "</svg>\n");
}

}  // namespace vorn
