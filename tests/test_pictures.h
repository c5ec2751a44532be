// Pictures made up for tests: every control of the catalogue gets a picture
// of its exact size and kind, black with a white border line, so tests run
// without the generated picture files.
#pragma once

#include "display/main_controls.h"

namespace vorn::testing {

inline Picture MakePicture(int width, int height, PictureKind kind, uint32_t ink, const std::string& source) {
  std::vector<uint32_t> pixels(size_t(width) * size_t(height), ink);
  for (int x = 0; x < width; ++x) pixels[size_t(height - 1) * size_t(width) + size_t(x)] = 0xFFFFFFFFu;
  return Picture(width, height, kind, std::move(pixels), source);
}

inline Picture CataloguePicture(const ControlSpec& spec) {
  switch (spec.picture) {
    case PictureFile::Jpeg:
      return MakePicture(spec.width, spec.height, PictureKind::Photo, 0xFF808080u, std::string(spec.name));
    case PictureFile::Bitmap1:
      return MakePicture(spec.width, spec.height, PictureKind::Bitmap1, 0xFF000000u, std::string(spec.name));
    case PictureFile::Bitmap8:
      return MakePicture(spec.width, spec.height, PictureKind::Bitmap8, 0xFF203020u, std::string(spec.name));
    case PictureFile::None:
    case PictureFile::CopyMiss2:
      break;
  }
  return Picture{};
}

}  // namespace vorn::testing
