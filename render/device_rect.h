// Face pixels to device pixels: the one rounding rule for every picture and
// area drawn at an output scale.
//
// The face (654 x 392) is drawn at `scale` device pixels per face pixel. An
// edge at face coordinate c lands on the device pixel edge nearest to
// c * scale, so two rectangles sharing an edge still share it and a
// rectangle holding another still holds it at any scale. At scale 1 every
// rectangle stays what it is.
#pragma once

#include <cmath>

#include "platform/image_surface.h"

namespace vorn {

inline int DeviceEdge(int face, double scale) { return int(std::lround(face * scale)); }

inline Rect DeviceRect(const Rect& face, double scale) {
  if (scale == 1) return face;
  return Rect{DeviceEdge(face.left, scale), DeviceEdge(face.top, scale), DeviceEdge(face.right, scale),
              DeviceEdge(face.bottom, scale)};
}

}  // namespace vorn
