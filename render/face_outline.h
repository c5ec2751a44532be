// The face's outline: the shape of the handheld's case, which a window
// showing the face fills so that nothing but the case shows.
//
// The case is a rounded rectangle filling the face, 654 x 392 window pixels
// at 100 % with corners of radius kCaseCornerRadius, as the rim of the face
// plate is drawn (assets/src/face/plate.svg); outside it, in the four
// corners, the plate shows only the table it lies on. FaceOutline gives that
// shape for a window of any size the face fills (the face at a zoom: the
// radius grows with the window as the face does) as whole window pixels: a
// pixel belongs to it when its centre lies inside the rounded rectangle.
// The pixels come as bands of whole rows, top to bottom, each band one
// rectangle of rows with the same span; together they cover exactly the
// shape, without overlap. An empty window gives no band.
#pragma once

#include <vector>

#include "platform/image_surface.h"

namespace vorn {

// The radius of the case's corners, in window pixels at 100 %.
inline constexpr int kCaseCornerRadius = 24;

std::vector<Rect> FaceOutline(int window_width, int window_height, double zoom);

}  // namespace vorn
