// FaceMark: a mark printed on the handheld's face (display/pause_mark.h):
// the "PAUSE" below its screen while a game is paused, the "REPLAY" below
// that while a replay is watched. Small bold capitals in the navy of the
// screen's frame, on the bare face, clear of every LCD segment and button.
// It takes no mouse: a press on it drags the window as the face does. Hidden
// until shown. Place() puts it where the face stands in the window at any
// zoom.
#pragma once

#include <QLabel>

#include "display/pause_mark.h"
#include "render/face_view.h"

namespace vorn {

class FaceMark : public QLabel {
  Q_OBJECT

 public:
  // `look` must outlive the mark; the mark says its text until told another.
  FaceMark(QWidget* face, const PauseMarkLook& look, const char* name);

  // Its place and letters for the face as `face` shows it.
  void Place(const FaceView& face);

 private:
  const PauseMarkLook& look_;
};

}  // namespace vorn
