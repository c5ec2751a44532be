#include "display/plain_pictures.h"

#include <string>
#include <utility>
#include <vector>

namespace vorn {

namespace {

PictureKind KindOf(PictureFile file) {
  switch (file) {
    case PictureFile::Jpeg:
      return PictureKind::Photo;
    case PictureFile::Bitmap1:
      return PictureKind::Bitmap1;
    case PictureFile::Bitmap8:
      return PictureKind::Bitmap8;
    case PictureFile::None:
    case PictureFile::CopyMiss2:
      break;
  }
  return PictureKind::None;
}

}  // namespace

Picture PlainPicture(const ControlSpec& spec) {
  const PictureKind kind = KindOf(spec.picture);
  if (kind == PictureKind::None) return Picture{};
  std::vector<uint32_t> pixels(size_t(spec.width) * size_t(spec.height), 0xFF000000u);
  return Picture(spec.width, spec.height, kind, std::move(pixels), std::string(spec.name));
}

}  // namespace vorn
