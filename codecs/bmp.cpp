#include "codecs/bmp.h"

#include <algorithm>
#include <map>
#include <vector>

#include "codecs/little_endian.h"

namespace vorn {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr int64_t kMaxSide = 1 << 15;
constexpr int64_t kMaxPixels = 1 << 24;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

int32_t ReadI32(std::span<const uint8_t> b, size_t at) { return static_cast<int32_t>(ReadLe32(b, at)); }

size_t RowStride(int width, int bits) { return (size_t(width) * size_t(bits) + 31) / 32 * 4; }

}  // namespace

Result<Picture> DecodeBmp(std::span<const uint8_t> bytes) {
  using R = Result<Picture>;
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) return R::Fail("BMP: file too short");
  if (bytes[0] != 'B' || bytes[1] != 'M') return R::Fail("BMP: not a bitmap file");
  const uint64_t pixel_offset = ReadLe32(bytes, 10);
  const uint64_t info_size = ReadLe32(bytes, 14);
  if (info_size < kInfoHeaderSize) return R::Fail("BMP: unsupported info header");
  const int64_t width = ReadI32(bytes, 18);
  const int64_t signed_height = ReadI32(bytes, 22);
  const uint32_t planes = ReadLe16(bytes, 26);
  const uint32_t bits = ReadLe16(bytes, 28);
  const uint32_t compression = ReadLe32(bytes, 30);
  const uint64_t colours_used = ReadLe32(bytes, 46);
  const bool top_down = signed_height < 0;
  const int64_t height = top_down ? -signed_height : signed_height;

  if (planes != 1) return R::Fail("BMP: bad plane count");
  if (bits != 1 && bits != 8) return R::Fail("BMP: only 1-bit and 8-bit pictures are supported");
  if (compression != 0) return R::Fail("BMP: compressed pictures are not supported");
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
    return R::Fail("BMP: bad size");
  }

  const uint64_t max_colours = uint64_t(1) << bits;
  const uint64_t palette_size = colours_used == 0 ? max_colours : colours_used;
  if (palette_size > max_colours) return R::Fail("BMP: palette too large");
  const uint64_t palette_at = kFileHeaderSize + info_size;
  if (palette_at + palette_size * 4 > bytes.size()) return R::Fail("BMP: truncated palette");
  std::vector<uint32_t> palette(palette_size);
  for (size_t i = 0; i < palette.size(); ++i) {
    const size_t at = size_t(palette_at) + i * 4;
    palette[i] = 0xFF000000u | uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 1]) << 8 | bytes[at];
  }

  const int w = int(width);
  const int h = int(height);
  const size_t stride = RowStride(w, int(bits));
  if (pixel_offset < palette_at || pixel_offset + uint64_t(stride) * uint64_t(h) > bytes.size()) {
    return R::Fail("BMP: truncated pixel data");
  }

  std::vector<uint32_t> argb(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    const int stored_row = top_down ? y : h - 1 - y;
    const size_t row_at = size_t(pixel_offset) + size_t(stored_row) * stride;
    for (int x = 0; x < w; ++x) {
      const size_t index = bits == 8 ? bytes[row_at + size_t(x)] : (bytes[row_at + size_t(x) / 8] >> (7 - x % 8)) & 1u;
      if (index >= palette.size()) return R::Fail("BMP: pixel outside the palette");
      argb[size_t(y) * size_t(w) + size_t(x)] = palette[index];
    }
  }
  return R::Ok(Picture(w, h, bits == 8 ? PictureKind::Bitmap8 : PictureKind::Bitmap1, std::move(argb)));
}

Result<Bytes> EncodeBmp(const Picture& picture, BmpDepth depth) {
  using R = Result<Bytes>;
  if (picture.Empty()) return R::Fail("BMP: nothing to write");
  const int w = picture.Width();
  const int h = picture.Height();
  const int bits = int(depth);

  std::vector<uint32_t> palette;
  if (depth == BmpDepth::One) {
    palette = {0xFF000000u, kWhite};
  } else {
    for (uint32_t p : picture.Pixels()) palette.push_back(p | 0xFF000000u);
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    if (palette.size() > 256) return R::Fail("BMP: more than 256 colours");
  }
  std::map<uint32_t, uint8_t> index_of;
  for (size_t i = 0; i < palette.size(); ++i) index_of[palette[i]] = uint8_t(i);

  const size_t stride = RowStride(w, bits);
  const uint32_t pixel_offset = uint32_t(kFileHeaderSize + kInfoHeaderSize + palette.size() * 4);
  const uint32_t image_size = uint32_t(stride * size_t(h));

  Bytes out;
  out.reserve(pixel_offset + image_size);
  out.push_back('B');
  out.push_back('M');
  PutLe32(out, pixel_offset + image_size);
  PutLe32(out, 0);
  PutLe32(out, pixel_offset);
  PutLe32(out, uint32_t(kInfoHeaderSize));
  PutLe32(out, uint32_t(w));
  PutLe32(out, uint32_t(h));
  PutLe16(out, 1);
  PutLe16(out, uint32_t(bits));
  PutLe32(out, 0);  // no compression
  PutLe32(out, image_size);
  PutLe32(out, 2835);  // 72 dots per inch
  PutLe32(out, 2835);
  PutLe32(out, uint32_t(palette.size()));
  PutLe32(out, 0);
  for (uint32_t c : palette) PutLe32(out, c & 0x00FFFFFFu);

  for (int y = h - 1; y >= 0; --y) {
    Bytes row(stride, 0);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = picture.Pixel(x, y) | 0xFF000000u;
      if (depth == BmpDepth::Eight) {
        row[size_t(x)] = index_of[p];
      } else if (p == kWhite) {
        row[size_t(x) / 8] = uint8_t(row[size_t(x) / 8] | (0x80u >> (x % 8)));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return R::Ok(std::move(out));
}

}  // namespace vorn
