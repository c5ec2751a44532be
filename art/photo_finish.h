// The finish that makes a clean render read as a photograph: light falling
// off towards the edges and a fine film grain.
//
// The grain of a pixel depends only on its place and the seed, so two renders
// of the same scene that differ in one spot get identical pixels everywhere
// else and can be cut from one another without a seam; a piece cut from a
// larger picture gets the finish of its place in it when told where it lies
// (`origin` in the whole picture of size `whole`).
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstdint>

namespace vorn::art {

struct Finish {
  uint32_t seed = 1;
  double grain = 3.0;      // standard size of the grain, in 0..255 levels
  double vignette = 0.10;  // darkening at the corners, 0..1
};

// Applies the finish in place; the image becomes Format_RGB32.
void ApplyPhotoFinish(QImage& image, const Finish& finish);
void ApplyPhotoFinish(QImage& image, const Finish& finish, QPoint origin, QSize whole);

}  // namespace vorn::art
