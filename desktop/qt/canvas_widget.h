// CanvasWidget: the widget that shows an ImageSurface and feeds it the mouse.
//
// The face stands in the widget as its FaceView places it: at the widget's
// own size times its device pixel ratio, centred, any rest of the widget a
// black surround. The canvas composes the face at that output scale, in
// device pixels, with each picture drawn at that scale: at scale 1 the
// pictures as they are; at any other scale the set `pictures_at` makes,
// once per change of scale (a new size of the widget, or another screen's
// pixel ratio), never per frame, and only when the face is next painted or
// flushed.
//
// What it composes again, and when, is the RepaintPolicy's to say: once the
// running handler has returned after the policy has something to paint (so
// all changes made in one handler show together), and at each frame the
// policy times while segments turn, it takes the policy's device areas,
// composes them into a back buffer through the compositor, with the LCD's
// looks as the LCD model draws them, and repaints those areas of the window
// alone from the back buffer (the rest of the window is neither drawn again
// nor sent to the window system), as one repaint. Mouse presses, moves and
// releases go to the surface through the FaceView, each with the pointer's
// place in the widget and on the screen as the event carries them (the
// widget is a window of its own, so the two differ by where the window stood
// when the event was made); the pointer shape and the hint follow the
// control under the pointer. `before_input` runs before every input is
// handed on (the scheduler catches up there). The view (and its surface),
// the policy and the LCD model must outlive the widget; the canvas takes
// over the policy's on_pending.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "render/face_view.h"
#include "render/lcd_backing.h"
#include "render/lcd_model.h"
#include "render/picture_cache.h"
#include "render/repaint_policy.h"

namespace vorn {

class CanvasWidget : public QWidget {
  Q_OBJECT

 public:
  // Makes the pictures of the controls at an output scale other than 1.
  using PicturesAt = std::function<std::vector<ScaledPicture>(double scale)>;

  CanvasWidget(FaceView& view, RepaintPolicy& repaints, LcdModel& lcd, PicturesAt pictures_at = {},
               QWidget* parent = nullptr);
  ~CanvasWidget() override;

  std::function<void()> before_input;

  // The back buffer: the face at the output scale, as painted so far (for
  // tests and screenshots).
  const QImage& Buffer() const { return buffer_; }
  // Brings the back buffer up to date with what the policy has to paint
  // now, and asks for a repaint of it.
  void Flush();
  // Whether segments are turning, and repainted as they do.
  bool Turning() const { return frames_.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Invalidate();
  // Places the face for the widget's size and pixel ratio; a new place or
  // scale leaves the back buffer to be made again.
  void Layout();
  // Makes the back buffer again if it must be (the pictures at a new scale,
  // a buffer of the new size), leaving all of it to the policy to paint.
  void MakeBuffer();
  // The widget area (window pixels) that shows a device rectangle of the face.
  QRect WidgetArea(const Rect& device) const;
  double Now() const;
  void UpdateCursor(QPointF position);

  FaceView& view_;
  RepaintPolicy& repaints_;
  LcdModel& lcd_;
  PicturesAt pictures_at_;
  PictureCache pictures_;
  LcdBacking lcd_backing_;
  QElapsedTimer clock_;
  QTimer frames_;
  QImage buffer_;
  bool buffer_stale_ = true;
  bool update_pending_ = false;
};

}  // namespace vorn
