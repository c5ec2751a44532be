// render_face: paints the main window offscreen with a chosen set of
// segments lit and writes it as a PNG, for judging the artwork as a whole.
//
//   render_face OUT.png [--scale N] [--area L,T,W,H] [--pictures DIR] ITEM...
//
// ITEM is `all` (every segment lit, as at start-up), a control name (shown),
// `-Name` (hidden: `-Puls_NW` shows the pressed button) or `digits=HHMM`
// (four glyphs in the readout; a space blanks a position). Items apply in
// order. --area cuts the picture to a window rectangle before scaling it
// N times. Pictures come from DIR, by default the build's run directory.
// Exits non-zero on an unknown item, a missing picture or a failed write.
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "codecs/picture_file.h"
#include "display/main_controls.h"
#include "display/segments.h"
#include "render/compositor.h"

namespace {

bool Apply(const std::string& item, vorn::MainControls& controls, vorn::Segments& segments) {
  if (item == "all") {
    segments.RiempiSchermo();
    return true;
  }
  if (item.rfind("digits=", 0) == 0 && item.size() == 11) {
    for (int i = 0; i < 4; ++i) {
      const char c = item[7 + size_t(i)];
      if (c >= '0' && c <= '9') {
        segments.ShowDigit(i + 1, c - '0');
      } else {
        segments.BlankDigit(i + 1);
      }
    }
    return true;
  }
  const bool hide = item[0] == '-';
  const size_t id = vorn::CatalogueIndex(hide ? item.substr(1) : item);
  if (id == vorn::kControlCount) return false;
  controls[vorn::ControlId(id)].SetVisible(!hide);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_face OUT.png [--scale N] [--area L,T,W,H] [--pictures DIR] ITEM...\n");
    return 2;
  }
  const std::string out = argv[1];
  std::string folder = std::string(VORN_RUN_DIR) + "/pictures";
  int scale = 1;
  QRect area(0, 0, vorn::kMainWidth, vorn::kMainHeight);
  std::vector<std::string> items;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--scale" && i + 1 < argc) {
      scale = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--area" && i + 1 < argc) {
      int l = 0, t = 0, w = 0, h = 0;
      if (std::sscanf(argv[++i], "%d,%d,%d,%d", &l, &t, &w, &h) == 4) area = QRect(l, t, w, h);
    } else if (arg == "--pictures" && i + 1 < argc) {
      folder = argv[++i];
    } else {
      items.push_back(arg);
    }
  }

  vorn::MainControls controls;
  const auto missing = controls.LoadPictures([&](const vorn::ControlSpec& spec) {
    vorn::Result<vorn::Picture> loaded = vorn::LoadPictureFile(vorn::PictureFileName(folder, spec));
    return loaded.ok() ? loaded.value() : vorn::Picture();
  });
  for (const std::string& name : missing) std::fprintf(stderr, "render_face: no picture for %s\n", name.c_str());
  if (!missing.empty()) return 1;
  controls[vorn::Im_Miss3].SetPicture(controls[vorn::Im_Miss2].GetPicture());
  vorn::Segments segments;
  segments.Bind(controls);
  for (const std::string& item : items) {
    if (!Apply(item, controls, segments)) {
      std::fprintf(stderr, "render_face: unknown item %s\n", item.c_str());
      return 2;
    }
  }

  QImage image(vorn::kMainWidth, vorn::kMainHeight, QImage::Format_RGB32);
  vorn::Compose(controls.Surface(), vorn::Rect{0, 0, vorn::kMainWidth, vorn::kMainHeight},
                reinterpret_cast<uint32_t*>(image.bits()), int(image.bytesPerLine() / 4));
  image = image.copy(area);
  image = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!image.save(QString::fromStdString(out), "PNG")) {
    std::fprintf(stderr, "render_face: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
