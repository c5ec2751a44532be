#include "tools/assetgen/write_picture.h"

#include "codecs/bmp.h"
#include "codecs/jpeg.h"
#include "platform/file_bytes.h"

namespace vorn::assetgen {

Result<bool> WritePicture(const Picture& picture, const std::string& path, int jpeg_quality) {
  Result<Bytes> bytes = Result<Bytes>::Fail("no file format for this picture kind");
  switch (picture.Kind()) {
    case PictureKind::Photo:
      bytes = EncodeJpeg(picture, jpeg_quality);
      break;
    case PictureKind::Bitmap1:
      bytes = EncodeBmp(picture, BmpDepth::One);
      break;
    case PictureKind::Bitmap8:
      bytes = EncodeBmp(picture, BmpDepth::Eight);
      break;
    case PictureKind::None:
      break;
  }
  if (!bytes.ok()) return Result<bool>::Fail(path + ": " + bytes.error());
  return WriteFileBytes(path, bytes.value());
}

}  // namespace vorn::assetgen
