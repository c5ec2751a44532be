// vorn-export-art: writes the segment sheet of the page (web/core/
// segment_sheet.h) from the segment drawings of the asset sources. Run by
// the build under node.
//
//   vorn-export-art <segments folder> <sheet.svg>
//
// Exits 1 with one line on standard error, writing nothing, when a drawing
// is missing or malformed or the sheet cannot be written.
#include <cstdio>
#include <string>

#include "platform/file_bytes.h"
#include "web/core/segment_sheet.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vorn-export-art <segments folder> <sheet.svg>\n");
    return 2;
  }
  const std::string folder = argv[1];
  const vorn::Result<std::string> sheet = vorn::SegmentSheet([&folder](std::string_view name) {
    const vorn::Result<vorn::Bytes> drawing =
        vorn::ReadFileBytes(folder + "/" + std::string(name) + ".svg", vorn::kMaxDrawingBytes);
    if (!drawing.ok()) return vorn::Result<std::string>::Fail(drawing.error());
    return vorn::Result<std::string>::Ok(std::string(drawing.value().begin(), drawing.value().end()));
  });
  if (!sheet.ok()) {
    std::fprintf(stderr, "vorn-export-art: %s\n", sheet.error().c_str());
    return 1;
  }
  const std::string& text = sheet.value();
  const vorn::Result<bool> written = vorn::WriteFileBytes(argv[2], vorn::Bytes(text.begin(), text.end()));
  if (!written.ok()) {
    std::fprintf(stderr, "vorn-export-art: %s\n", written.error().c_str());
    return 1;
  }
  return 0;
}
