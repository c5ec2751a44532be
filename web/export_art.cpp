// vorn-export-art: writes the segment sheet of the page (web/core/
// segment_sheet.h) from the segment drawings of the asset sources. Run by
// the build under node.
//
//   vorn-export-art <segments folder> <sheet.svg>
//
// Exits 1 with one line on standard error, writing nothing, when a drawing
// is missing or malformed or the sheet cannot be written.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "web/core/segment_sheet.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vorn-export-art <segments folder> <sheet.svg>\n");
    return 2;
  }
  const std::string folder = argv[1];
  const vorn::Result<std::string> sheet = vorn::SegmentSheet([&folder](std::string_view name) {
    const std::string path = folder + "/" + std::string(name) + ".svg";
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) return vorn::Result<std::string>::Fail("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return vorn::Result<std::string>::Ok(text.str());
  });
  if (!sheet.ok()) {
    std::fprintf(stderr, "vorn-export-art: %s\n", sheet.error().c_str());
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << sheet.value();
  out.close();
  if (!out) {
    std::fprintf(stderr, "vorn-export-art: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
