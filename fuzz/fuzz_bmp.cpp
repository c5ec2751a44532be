// DecodeBmp, the path of every segment and glyph picture, on any bytes: a
// whole picture of palette colours or an error with a reason; never a crash
// or a read outside the input.
#include <cstddef>
#include <cstdint>
#include <span>

#include "codecs/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vorn::Result<vorn::Picture> decoded = vorn::DecodeBmp(std::span<const uint8_t>(data, size));
  if (!decoded.ok()) {
    if (decoded.error().empty()) __builtin_trap();
    return 0;
  }
  const vorn::Picture& p = decoded.value();
  const bool bitmap = p.Kind() == vorn::PictureKind::Bitmap1 || p.Kind() == vorn::PictureKind::Bitmap8;
  if (p.Empty() || !bitmap || p.Pixels().size() != size_t(p.Width()) * size_t(p.Height())) __builtin_trap();
  for (uint32_t pixel : p.Pixels()) {
    if ((pixel >> 24) != 0xFFu) __builtin_trap();  // palette colours are opaque
  }
  return 0;
}
