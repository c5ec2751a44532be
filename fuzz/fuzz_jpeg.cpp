// DecodeJpeg, the path every photograph of the program takes, on any bytes:
// a whole picture or an error with a reason; never a crash, a read outside
// the input, a hang or an exit of the process.
#include <cstddef>
#include <cstdint>
#include <span>

#include "codecs/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vorn::Result<vorn::Picture> decoded = vorn::DecodeJpeg(std::span<const uint8_t>(data, size));
  if (!decoded.ok()) {
    if (decoded.error().empty()) __builtin_trap();
    return 0;
  }
  const vorn::Picture& p = decoded.value();
  if (p.Empty() || p.Kind() != vorn::PictureKind::Photo ||
      p.Pixels().size() != size_t(p.Width()) * size_t(p.Height())) {
    __builtin_trap();
  }
  return 0;
}
