// The face of the handheld, in the two looks its buttons can have, drawn at
// any scale.
//
// Sources (drawings in window pixels, 654 x 392), under <sources>/face/:
//   plate.svg    the case, face plate, labels, bezel and everything printed
//   scenery.svg  the LCD background and its printed colour scenery, cut to
//                the screen window
//   buttons.svg  the eight pressable buttons in their released look, each
//                inside its control's rectangle of the catalogue
// RenderFace stacks them at `scale` device pixels per window pixel and gives
// the whole face with every button pressed (sunk into its well: a little
// smaller, darker, with less shine and an inner shadow under the well's rim)
// for the face picture, and each button in its released look, cut at its
// control's rectangle at that scale (DeviceRect), for the button pictures.
// Both get the same cast shadows and the same photo finish, so they differ
// only inside the button rectangles. The finish is handed over beside the
// pictures, not yet applied: a caller applies it to each picture at its
// place (FinishFace does it to all of them), or takes the finished pixels
// straight from it without another copy of the face. The soft parts (the
// buttons' cast shadow and the sunk buttons' inner shadow) are worked out on
// the window pixel grid and laid on smoothly at other scales: they are soft
// by nature.
// At scale 1 this is exactly the art of the program's picture files. A
// missing source, or a button drawn outside its rectangle, is an error.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "art/photo_finish.h"
#include "display/catalogue.h"
#include "platform/result.h"

namespace vorn::art {

struct FaceButton {
  ControlId control;
  QImage released;  // the control's rectangle at the scale
  QPoint place;     // where that rectangle lies in the whole face
};

// The pictures are opaque, in a 32-bit format, before their finish.
struct FaceArt {
  QImage pressed;  // the whole face, every button pressed
  std::vector<FaceButton> buttons;
  PhotoFinish finish;  // of the whole face, at the scale
};

Result<FaceArt> RenderFace(const std::string& sources, double scale);

// Applies the face's finish to each of its pictures, at its place.
void FinishFace(FaceArt& face);

}  // namespace vorn::art
