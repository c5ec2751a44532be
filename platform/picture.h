// Picture: an immutable image held by value, as a picture control shows it.
//
// A Picture is either empty or a width x height block of 0xAARRGGBB pixels
// (rows top to bottom) together with the kind of file it came from, which the
// transparency rule needs: a two-colour bitmap is transparent on white, any
// other bitmap on the colour of its lower-left pixel, a photograph never.
// Copies share the pixel block (it is never changed after creation), so
// assigning a picture is cheap and still behaves as an independent copy.
// `Source` names where the pixels came from (the control or file name); it is
// only informational and takes part in equality.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vorn {

enum class PictureKind {
  None,     // the empty picture
  Bitmap1,  // two-colour bitmap
  Bitmap8,  // palette bitmap (8 bits per pixel)
  Photo,    // JPEG photograph
};

class Picture {
 public:
  Picture() = default;  // the empty picture
  Picture(int width, int height, PictureKind kind, std::vector<uint32_t> argb, std::string source = {});

  bool Empty() const { return data_ == nullptr; }
  int Width() const { return data_ ? data_->width : 0; }
  int Height() const { return data_ ? data_->height : 0; }
  PictureKind Kind() const { return data_ ? data_->kind : PictureKind::None; }
  const std::string& Source() const;
  // Pixel at (x, y), 0 <= x < Width, 0 <= y < Height.
  uint32_t Pixel(int x, int y) const { return data_->argb[size_t(y) * size_t(data_->width) + size_t(x)]; }
  const std::vector<uint32_t>& Pixels() const;

  // The colour left undrawn when a control shows this picture transparently:
  // white for two-colour bitmaps, the lower-left pixel for other bitmaps.
  // Photographs have none (returns false).
  bool TransparentColor(uint32_t& color) const;

  // Identity of the shared pixel block: equal for copies of one picture.
  const void* Identity() const { return data_.get(); }
  bool SameAs(const Picture& other) const { return data_ == other.data_; }

 private:
  struct Data {
    int width;
    int height;
    PictureKind kind;
    std::vector<uint32_t> argb;
    std::string source;
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace vorn
