#include "codecs/jpeg.h"

// jpeglib.h needs size_t and FILE declared first.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace vorn {
namespace {

constexpr JDIMENSION kMaxSide = 16384;
constexpr uint64_t kMaxPixels = 1 << 24;

// The error manager: every error, and every warning, jumps back to the
// setjmp of the running call with the library's message kept here.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
  if (level < 0) OnError(cinfo);  // a warning: the data is damaged
}

void OnOutput(j_common_ptr) {}

void InstallErrorManager(ErrorManager& err) {
  jpeg_std_error(&err.pub);
  err.pub.error_exit = OnError;
  err.pub.emit_message = OnMessage;
  err.pub.output_message = OnOutput;
  err.message[0] = '\0';
}

// Decodes into `rgb` (3 bytes per pixel). Nothing with a destructor lives in
// this frame, so the long jump out of the library leaves no object behind.
bool DecodeRgb(std::span<const uint8_t> bytes, std::vector<uint8_t>& rgb, JDIMENSION& width, JDIMENSION& height,
               ErrorManager& err) {
  jpeg_decompress_struct cinfo;
  cinfo.err = &err.pub;
  InstallErrorManager(err);
  jpeg_create_decompress(&cinfo);
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  if (cinfo.image_width > kMaxSide || cinfo.image_height > kMaxSide ||
      uint64_t(cinfo.image_width) * cinfo.image_height > kMaxPixels) {
    std::snprintf(err.message, sizeof err.message, "picture too large");
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  width = cinfo.output_width;
  height = cinfo.output_height;
  rgb.resize(size_t(width) * size_t(height) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = rgb.data() + size_t(cinfo.output_scanline) * size_t(width) * 3;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

// Encodes `rgb` into a buffer the library allocates with malloc.
bool EncodeRgb(const std::vector<uint8_t>& rgb, int width, int height, int quality, unsigned char*& out,
               unsigned long& out_size, ErrorManager& err) {
  jpeg_compress_struct cinfo;
  cinfo.err = &err.pub;
  InstallErrorManager(err);
  jpeg_create_compress(&cinfo);
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_mem_dest(&cinfo, &out, &out_size);
  cinfo.image_width = JDIMENSION(width);
  cinfo.image_height = JDIMENSION(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  cinfo.optimize_coding = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + size_t(cinfo.next_scanline) * size_t(width) * 3);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

Result<Picture> DecodeJpeg(std::span<const uint8_t> bytes) {
  using R = Result<Picture>;
  if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) return R::Fail("JPEG: not a JPEG file");
  std::vector<uint8_t> rgb;
  JDIMENSION width = 0;
  JDIMENSION height = 0;
  ErrorManager err;
  if (!DecodeRgb(bytes, rgb, width, height, err)) return R::Fail(std::string("JPEG: ") + err.message);
  std::vector<uint32_t> argb(size_t(width) * size_t(height));
  for (size_t i = 0; i < argb.size(); ++i) {
    argb[i] = 0xFF000000u | uint32_t(rgb[i * 3]) << 16 | uint32_t(rgb[i * 3 + 1]) << 8 | rgb[i * 3 + 2];
  }
  return R::Ok(Picture(int(width), int(height), PictureKind::Photo, std::move(argb)));
}

Result<Bytes> EncodeJpeg(const Picture& picture, int quality) {
  using R = Result<Bytes>;
  if (picture.Empty()) return R::Fail("JPEG: nothing to write");
  std::vector<uint8_t> rgb;
  rgb.reserve(picture.Pixels().size() * 3);
  for (uint32_t p : picture.Pixels()) {
    rgb.push_back(uint8_t(p >> 16));
    rgb.push_back(uint8_t(p >> 8));
    rgb.push_back(uint8_t(p));
  }
  unsigned char* out = nullptr;
  unsigned long out_size = 0;
  ErrorManager err;
  const bool done = EncodeRgb(rgb, picture.Width(), picture.Height(), std::clamp(quality, 1, 100), out, out_size, err);
  Bytes bytes;
  if (done) bytes.assign(out, out + out_size);
  std::free(out);
  if (!done) return R::Fail(std::string("JPEG: ") + err.message);
  return R::Ok(std::move(bytes));
}

}  // namespace vorn
