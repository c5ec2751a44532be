// Placing a window in the middle of the primary screen.
//
// CentredOnScreen gives the upper-left corner, in screen pixels, that centres
// a window whose outer size (frame included) is `size`. Needs a
// QGuiApplication.
#pragma once

#include <QPoint>
#include <QSize>

namespace vorn {

QPoint CentredOnScreen(QSize size);

}  // namespace vorn
