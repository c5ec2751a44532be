// PauseLabel: the "PAUSE" printed on the handheld's face, below its screen,
// while a game is paused: small bold capitals in the navy of the screen's
// frame, on the bare face, clear of every LCD segment and button. It takes
// no mouse: a press on it drags the window as the face does. Hidden until
// shown. Place() puts it where the face stands in the window at any zoom.
#pragma once

#include <QLabel>

#include "render/face_view.h"

namespace vorn {

class PauseLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PauseLabel(QWidget* face);

  // Its place and letters for the face as `face` shows it.
  void Place(const FaceView& face);
};

}  // namespace vorn
