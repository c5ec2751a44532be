// Input posted to a window as the window system delivers it: a left click
// in the middle of a control of the face, wherever the window shows the
// face (its FaceView), and a key of the letter `code`
// (65 "A" .. 90 "Z") going down or up. Posted events are handled once the
// running handler has returned, as real input is.
#pragma once

#include <QWidget>
#include <cstdint>

#include "platform/timage.h"
#include "render/face_view.h"

namespace vorn::bench {

void PostClick(QWidget& window, const FaceView& face, const TImage& control);
void PostKey(QWidget& window, uint16_t code, bool down);

}  // namespace vorn::bench
