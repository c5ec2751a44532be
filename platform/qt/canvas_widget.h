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
// It paints the surface's controls through the compositor into a back
// buffer, only the rectangles of the controls the surface reports changed
// (not the space between changes far apart), once the running handler has
// returned, so all changes made in one handler show together; then it
// repaints those areas of the window alone from the back buffer (the rest of
// the window is neither drawn again nor sent to the window system). Mouse
// presses, moves and releases go to the surface through the FaceView, each
// with the pointer's place in the widget and on the screen as the event
// carries them (the widget is a window of its own, so the two differ by
// where the window stood when the event was made); the pointer shape and
// the hint follow the control under the pointer.
// `before_input` runs before every input is handed on (the scheduler catches
// up there). The view (and its surface) must outlive the widget.
//
// The LCD model, when given, draws the segments with the look set by
// SetLook (by default the plain one). The model is told what the segments
// show at each repaint; while segments turn, the canvas repaints their
// rectangles alone, each time one has moved by a visible step: with any
// other change, or in frames of their own at most 30 times a second and
// never faster than the screen refreshes, from a timer that runs only while
// something turns. The areas of one repaint (each with its shadows' reach
// on the screen's backing) become one region: each of its pixels is
// composed once, and the region is handed to Qt as one repaint.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/face_view.h"
#include "platform/lcd_backing.h"
#include "platform/lcd_model.h"
#include "platform/picture_cache.h"

namespace vorn {

class CanvasWidget : public QWidget {
  Q_OBJECT

 public:
  // Makes the pictures of the controls at an output scale other than 1.
  using PicturesAt = std::function<std::vector<ScaledPicture>(double scale)>;

  explicit CanvasWidget(FaceView& view, PicturesAt pictures_at = {}, LcdModel lcd = LcdModel({}, {}),
                        QWidget* parent = nullptr);

  // Draws the segments with this look from now on.
  void SetLook(const LcdLook& look);

  std::function<void()> before_input;

  // The back buffer: the face at the output scale, as painted so far (for
  // tests and screenshots).
  const QImage& Buffer() const { return buffer_; }
  // Brings the back buffer up to date with the surface now, with every
  // turning segment due a step, and asks for a repaint of what changed.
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
  // Makes the back buffer again if it must be: the pictures at a new scale,
  // and the whole face composed.
  void MakeBuffer();
  // The widget area (window pixels) that shows a device rectangle of the face.
  QRect WidgetArea(const Rect& device) const;
  // Composes areas of the face (face pixels, with the reach of the
  // segments' shadows on the screen's backing) as they are at `now`, each
  // pixel once where they overlap, and asks for one repaint of them all.
  void Repaint(const std::vector<Rect>& face_areas, double now);
  // Times the next frame of the turning segments: when one of them next
  // needs drawing, a frame period from now at least.
  void NextFrame();
  double Now() const;
  void UpdateCursor(QPointF position);

  FaceView& view_;
  PicturesAt pictures_at_;
  PictureCache pictures_;
  LcdModel lcd_;
  LcdBacking lcd_backing_;
  QElapsedTimer clock_;
  QTimer frames_;
  QImage buffer_;
  bool buffer_stale_ = true;
  bool update_pending_ = false;
};

}  // namespace vorn
