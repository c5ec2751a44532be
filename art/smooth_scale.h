// A picture scaled smoothly to another size, for a picture that has no
// drawing to be drawn from at that size.
//
// A photograph is resampled as an image. A bitmap keeps what makes it
// segment art: its ink is the smoothly scaled outline of its ink, cut at
// half, each ink pixel taking the colour of the nearest ink of the picture;
// everything else is the picture's transparent colour, as is the lower-left
// pixel of a bitmap that takes its transparent colour from there.
#pragma once

#include "platform/picture.h"

namespace vorn::art {

Picture SmoothScaled(const Picture& picture, int width, int height);

}  // namespace vorn::art
