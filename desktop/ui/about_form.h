// TAboutForm: the "About the author..." dialog: a banner and five lines
// about the author.
//
// A fixed-size top-level window (no parent) with a close button, never
// modal, created once and hidden. The banner is the picture file
// Im_Foto.jpg of the picture folder given at construction, on a screen of
// another pixel ratio drawn at that ratio (dialog_picture.h); when it cannot
// be loaded the banner stays empty and nothing is reported. The first showing is
// centred over the main window (desktop/qt/screen_centre.h); later showings
// keep the place the user left it at. Closing it only hides it. It owns its controls.
#pragma once

#include <QWidget>
#include <string>

namespace vorn {

class TAboutForm : public QWidget {
  Q_OBJECT

 public:
  explicit TAboutForm(const std::string& picture_folder);

  // Makes the dialog visible and brings it to the front (the one dialog,
  // whatever it showed before).
  void ShowAbout();
};

}  // namespace vorn
