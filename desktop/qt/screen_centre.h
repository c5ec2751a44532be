// Placing windows on the desktop's screens, as platform/window_place.h rules.
//
// CentredOnScreen gives the upper-left corner, in screen pixels, that centres
// a window whose outer size (frame included) is `size` on the primary screen.
// UsableScreens gives every screen's usable area (the part the desktop's
// panels leave free), the primary screen first; UsableAreaOf the area of the
// screen a widget stands on.
// The program's main window, once set with SetMainWindow, is watched (it may
// go first); MainWindowShown says whether it is on the screen.
// CentredOverMainWindow gives the corner that centres a dialog
// over it while it is shown (kept inside its screen's usable area), else on
// the primary screen; MainWindowUsableArea is the usable area of its screen
// (the primary screen's without one). Needs a QGuiApplication.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "platform/window_place.h"

class QWidget;

namespace vorn {

QPoint CentredOnScreen(QSize size);

WindowRect ToWindowRect(const QRect& rect);
std::vector<WindowRect> UsableScreens();
WindowRect UsableAreaOf(const QWidget& widget);

void SetMainWindow(QWidget* window);
bool MainWindowShown();
QPoint CentredOverMainWindow(QSize size);
WindowRect MainWindowUsableArea();

}  // namespace vorn
