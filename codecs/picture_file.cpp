#include "codecs/picture_file.h"

#include <filesystem>

#include "codecs/bmp.h"
#include "codecs/jpeg.h"
#include "platform/file_bytes.h"

namespace vorn {

Result<Picture> LoadPictureFile(const std::string& path) {
  using R = Result<Picture>;
  Result<Bytes> bytes = ReadFileBytes(path, kMaxPictureBytes);
  if (!bytes.ok()) return R::Fail(bytes.error());
  const Bytes& b = bytes.value();
  Result<Picture> decoded = R::Fail("unknown picture format");
  if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') {
    decoded = DecodeBmp(b);
  } else if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xD8) {
    decoded = DecodeJpeg(b);
  }
  if (!decoded.ok()) return R::Fail(path + ": " + decoded.error());
  const Picture& p = decoded.value();
  return R::Ok(Picture(p.Width(), p.Height(), p.Kind(), p.Pixels(), std::filesystem::path(path).filename().string()));
}

}  // namespace vorn
