// A dialog's photograph as its label shows it: DialogPixmap gives the
// picture file `name`.jpg of `picture_folder` ("Im_Foto", "Im_Piccina") for
// a window of device pixel ratio `ratio`. At 1 it is the file as loaded
// (desktop/qt/pixmap.h); at any other ratio it is drawn at that many device
// pixels a window pixel from the folder's drawings (art/dialog_pictures.h)
// and shown at the window size the file has, so it is as sharp as the face;
// where it cannot be drawn (a replaced picture file, no drawing, a build that
// reads none) the file as loaded, scaled by the window system. A file that
// cannot be loaded gives a null pixmap, and the reason is printed as for
// every picture of the main window (ReportProblem). Needs a QGuiApplication.
#pragma once

#include <QPixmap>
#include <string>

namespace vorn {

QPixmap DialogPixmap(const std::string& picture_folder, const std::string& name, double ratio);

}  // namespace vorn
