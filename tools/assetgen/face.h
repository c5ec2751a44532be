// The face of the handheld, in the two looks its buttons can have.
//
// Sources (drawings in window pixels, 654 x 392), under <sources>/face/:
//   plate.svg    the case, face plate, labels, bezel and everything printed
//   scenery.svg  the LCD background and its printed colour scenery, cut to
//                the screen window
//   buttons.svg  the eight pressable buttons in their released look, each
//                inside its control's rectangle of the catalogue
// RenderFace stacks them and gives the scene twice: once with every button
// pressed (sunk into its well: a little smaller, darker, with less shine and
// an inner shadow under the well's rim) for the face picture, once released for
// cutting the button pictures. Both get the same cast shadows and the same
// photo finish, so they differ only inside the button rectangles. A missing
// source, or a button drawn outside its rectangle, is an error.
#pragma once

#include <QImage>
#include <string>

#include "platform/result.h"

namespace vorn::assetgen {

struct FaceScenes {
  QImage pressed;
  QImage released;
};

Result<FaceScenes> RenderFace(const std::string& sources);

}  // namespace vorn::assetgen
