// CanvasWidget: the widget that shows an ImageSurface and feeds it the mouse.
//
// It paints the surface's controls through the compositor into a back
// buffer, only the area the surface reports dirty, once the running handler
// has returned, so all changes made in one handler show together; then it
// repaints that area of the window alone from the back buffer (the rest of
// the window is neither drawn again nor sent to the window system). Mouse
// presses, moves and releases go to the surface in widget coordinates; the
// pointer shape and the hint follow the control under the pointer.
// `before_input` runs before every input is handed on (the scheduler catches
// up there). The surface must outlive the widget.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/image_surface.h"

namespace vorn {

class CanvasWidget : public QWidget {
  Q_OBJECT

 public:
  CanvasWidget(ImageSurface& surface, QWidget* parent = nullptr);

  std::function<void()> before_input;
  // The back buffer, as painted so far (for tests and screenshots).
  const QImage& Buffer() const { return buffer_; }
  // Brings the back buffer up to date with the surface now and asks for a
  // repaint of the area that changed.
  void Flush();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Invalidate();
  void UpdateCursor(int x, int y);

  ImageSurface& surface_;
  QImage buffer_;
  bool update_pending_ = false;
};

}  // namespace vorn
