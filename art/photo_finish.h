// The finish that makes a clean render read as a photograph: light falling
// off towards the edges and a fine film grain.
//
// The grain of a pixel depends only on its place and the seed, so two renders
// of the same scene that differ in one spot get identical pixels everywhere
// else and can be cut from one another without a seam; a piece cut from a
// larger picture gets the finish of its place in it when told where it lies
// (`origin` in the whole picture).
//
// The grain is worked out once for a PhotoFinish, over the whole picture or
// over a smaller `period` after which it repeats: a scene drawn larger than
// its own pixels (the face at a zoom) takes the grain of its own size laid
// side by side, which no eye tells from grain that never repeats, for a
// fraction of the work. Over a picture no larger than the period the grain
// is exactly the one that never repeats.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstdint>
#include <vector>

namespace vorn::art {

struct Finish {
  uint32_t seed = 1;
  double grain = 3.0;      // standard size of the grain, in 0..255 levels
  double vignette = 0.10;  // darkening at the corners, 0..1
};

class PhotoFinish {
 public:
  // The finish of a picture of size `whole`, its grain repeating every
  // `period` pixels (an empty period: the whole picture's size).
  PhotoFinish(const Finish& finish, QSize whole, QSize period = QSize());

  // Applies the finish in place to `image`, the part of the whole picture
  // whose upper-left corner lies at `origin`; the image becomes
  // Format_RGB32. The rows are shared out among the cores.
  void Apply(QImage& image, QPoint origin = QPoint()) const;
  // The finished pixels of `image`, the part of the whole picture at
  // `origin`, row by row as 0xFFrrggbb; `image` itself is left as it is.
  // It must be opaque and of a 32-bit format (RGB32, ARGB32 or
  // ARGB32_Premultiplied): its pixels are read as they are stored.
  std::vector<uint32_t> Finished(const QImage& image, QPoint origin = QPoint()) const;

 private:
  // Finishes the rows of `image` into `to` (`to_stride` pixels a row; it may
  // be the image's own pixels).
  void FinishRows(const QImage& image, QPoint origin, uint32_t* to, qsizetype to_stride) const;

  Finish finish_;
  QSize whole_;
  QSize period_;
  // The grain over one period, row by row, in 0..255 levels: on every
  // channel, and the tint added to red and taken from blue.
  std::vector<double> luma_;
  std::vector<double> tint_;
};

// The finish of a whole picture, applied to it.
void ApplyPhotoFinish(QImage& image, const Finish& finish);

}  // namespace vorn::art
