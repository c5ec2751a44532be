// RepaintPolicy: what a front end paints of the face again, and when; the one
// rule both front ends (the desktop's canvas and the page's screen) follow.
// Each asks it and paints; neither decides.
//
// The face is shown at an output scale (device pixels a face pixel). An area
// of the face is to be painted again when a control changes (the surface's
// dirty areas), when the owner notes one (a new look, the PAUSE mark a front
// end draws itself), at a new scale (all of it), and while segments turn
// (the LCD model's response) when a turning segment has moved by a visible
// step. Take gives those areas in device pixels (DeviceRect), each with, for
// a look that casts the segments' shadow, as far as the shadow made at the
// scale reaches on the screen's backing (shadows fall on the backing
// alone), cut to the face; as rectangles that do not overlap, so each pixel
// is composed once however many changes it holds. It notes what the
// segments show at that moment first (LcdModel::Commit), so the ink drawn is
// the ink of the paint.
//
// While segments turn, NextFrame tells when to paint next: when a turning
// segment next needs drawing, a frame period from now at the least (at most
// kMostFramesPerSecond frames a second, and never more than the screen
// refreshes). `on_pending` is called when something becomes due to paint
// after the last Take (the front end then asks for a paint soon, once).
//
// The surface and the LCD model must outlive the policy; it takes over the
// surface's on_dirty hook. Times are on the front end's clock (ms).
#pragma once

#include <functional>
#include <vector>

#include "platform/image_surface.h"
#include "render/lcd_model.h"

namespace vorn {

// Turning segments are drawn at most this often: enough for a fade of a
// tenth of a second to look smooth, and half the frames of a 60 Hz screen.
inline constexpr double kMostFramesPerSecond = 30;

// The rectangles covering what `rects` cover, no two overlapping (empty ones
// left out); each rectangle is kept whole where it meets none before it.
std::vector<Rect> Disjoint(const std::vector<Rect>& rects);

class RepaintPolicy {
 public:
  RepaintPolicy(ImageSurface& surface, LcdModel& lcd);
  RepaintPolicy(const RepaintPolicy&) = delete;
  RepaintPolicy& operator=(const RepaintPolicy&) = delete;

  // The output scale; a new one leaves the whole face to paint.
  void SetScale(double scale);
  double Scale() const { return scale_; }
  // The face's size in device pixels at the scale.
  Rect DeviceFace() const;

  // An area of the face (face pixels) to paint again, as it is (no
  // segment's shadow reaches from it).
  void Note(const Rect& face);
  // All of the face.
  void NoteAll();

  // The device areas to paint at `now` (see above), and a clean slate.
  std::vector<Rect> Take(double now);
  // While segments turn: when to paint next (`refresh_hz`: how often the
  // screen refreshes, 0 when unknown); false when none turns.
  bool NextFrame(double now, double refresh_hz, double& due) const;

  std::function<void()> on_pending;

 private:
  void Wanted();

  ImageSurface& surface_;
  LcdModel& lcd_;
  double scale_ = 1;
  std::vector<Rect> noted_;  // face pixels
  bool all_ = true;
  bool wanted_ = false;
};

}  // namespace vorn
