// Turning an antialiased render of a segment drawing into LCD segment art.
//
// The render is `scale` times the segment's size; each block of scale x
// scale pixels becomes one pixel. A pixel is ink when the block, laid over
// white, is at least half dark; otherwise it is white, the transparent
// colour. Bitmap1 ink is black. Bitmap8 ink is black where the drawing is
// grey or black, otherwise the nearest of black, dark green and brown to
// the block's own colour; its lower-left pixel is always white because the
// display takes it as the transparent colour.
#pragma once

#include <QImage>

#include "platform/picture.h"

namespace vorn::art {

Picture ToSegmentArt(const QImage& render, int scale, PictureKind kind);

}  // namespace vorn::art
