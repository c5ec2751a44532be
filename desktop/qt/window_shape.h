// A window's shape on the desktop: ShapeWindow lets the window show only the
// pixels `outline` covers (window pixels, render/face_outline.h gives the
// case's), the rest of it not drawn and not taking the pointer, through
// QWidget::setMask (the X Shape extension on X11); an empty outline gives
// the whole window back. Where the window system has no shaped windows the
// window stays a rectangle and nothing is reported.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/image_surface.h"

namespace vorn {

void ShapeWindow(QWidget& window, const std::vector<Rect>& outline);

}  // namespace vorn
