/*
 * Keeps a back buffer of the face in device pixels and copies from it when the window system asks
 * for a paint. Changes reach it through the policy's on_pending, which queues one Flush(); that
 * composes the areas taken from the policy and asks Qt to repaint the matching widget areas.
 * Layout() only marks the buffer stale, and MakeBuffer() rebuilds it at the next Flush(), so
 * several size changes in a row cost one rebuild. Mouse events take the opposite way, from Qt
 * through the view to the surface.
 */
#include "desktop/qt/canvas_widget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QToolTip>
#include <cmath>
#include <utility>

#include "render/compositor.h"

namespace vorn {

namespace {

TShiftState ShiftOf(const QMouseEvent* event, bool double_click = false) {
  TShiftState s;
  const Qt::KeyboardModifiers mods = event->modifiers();
  const Qt::MouseButtons buttons = event->buttons();
  s.shift = mods.testFlag(Qt::ShiftModifier);
  s.ctrl = mods.testFlag(Qt::ControlModifier);
  s.alt = mods.testFlag(Qt::AltModifier);
  s.left = buttons.testFlag(Qt::LeftButton);
  s.right = buttons.testFlag(Qt::RightButton);
  s.middle = buttons.testFlag(Qt::MiddleButton);
  s.double_click = double_click;
  return s;
}

PointerPlace PlaceOf(const QMouseEvent* event) {
  return {event->position().x(), event->position().y(), event->globalPosition().x(), event->globalPosition().y()};
}

// Returns false for buttons other than these three and leaves `out` unset, so callers must return
// before using it.
bool ButtonOf(Qt::MouseButton button, TMouseButton& out) {
  switch (button) {
    case Qt::LeftButton:
      out = TMouseButton::Left;
      return true;
    case Qt::RightButton:
      out = TMouseButton::Right;
      return true;
    case Qt::MiddleButton:
      out = TMouseButton::Middle;
      return true;
    default:
      return false;
  }
}

Qt::CursorShape ShapeOf(TCursor cursor) {
  switch (cursor) {
    case TCursor::Help:
      return Qt::WhatsThisCursor;
    case TCursor::HandPoint:
      return Qt::PointingHandCursor;
    case TCursor::Default:
      break;
  }
  return Qt::ArrowCursor;
}

uint32_t* Bits(QImage& image) { return reinterpret_cast<uint32_t*>(image.bits()); }
// The compositor's stride counts 32-bit pixels, not bytes: a line of 1280 bytes gives 320.
int Stride(const QImage& image) { return int(image.bytesPerLine() / 4); }

}  // namespace

CanvasWidget::CanvasWidget(FaceView& view, RepaintPolicy& repaints, LcdModel& lcd, PicturesAt pictures_at,
                           QWidget* parent)
    : QWidget(parent), view_(view), repaints_(repaints), lcd_(lcd), pictures_at_(std::move(pictures_at)) {
  setFixedSize(view_.Surface().Width(), view_.Surface().Height());
  setMouseTracking(true);
  // Qt no longer clears the background before a paint, so paintEvent has to cover every exposed
  // pixel itself, the surround included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  repaints_.on_pending = [this] { Invalidate(); };
  clock_.start();
  frames_.setTimerType(Qt::PreciseTimer);
  connect(&frames_, &QTimer::timeout, this, &CanvasWidget::Flush);
  Layout();
}

// The callback holds `this`, and the policy outlives the widget.
CanvasWidget::~CanvasWidget() { repaints_.on_pending = nullptr; }

// Milliseconds since construction, with fractions; the policy's frame times are measured on this
// same clock.
double CanvasWidget::Now() const { return double(clock_.nsecsElapsed()) / 1e6; }

void CanvasWidget::Layout() {
  view_.Fit(width(), height(), devicePixelRatioF());
  // The old flag is kept in the test, so a second Layout() that finds nothing new cannot cancel a
  // rebuild still owed.
  buffer_stale_ = buffer_stale_ || view_.DeviceScale() != pictures_.Scale() ||
                  buffer_.devicePixelRatio() != view_.DevicePixelRatio() ||
                  buffer_.size() != QSize(view_.DeviceWidth(), view_.DeviceHeight());
  update();
}

void CanvasWidget::MakeBuffer() {
  if (!buffer_stale_) return;
  buffer_stale_ = false;
  const double scale = view_.DeviceScale();
  if (scale != pictures_.Scale()) {
    // The old face and pictures go before the new ones are made.
    buffer_ = QImage();
    // Emptying the cache first means two full sets of pictures are never held in it at once, which
    // matters at large scales.
    pictures_.Reset(1, {});
    pictures_.Reset(scale, scale != 1 && pictures_at_ ? pictures_at_(scale) : std::vector<ScaledPicture>{});
  }
  if (buffer_.size() != QSize(view_.DeviceWidth(), view_.DeviceHeight())) {
    buffer_ = QImage(view_.DeviceWidth(), view_.DeviceHeight(), QImage::Format_RGB32);
  }
  buffer_.setDevicePixelRatio(view_.DevicePixelRatio());
  repaints_.SetScale(scale);
  // A new QImage has undefined contents and a new scale outdates the old ones, so the whole face
  // must be composed again.
  repaints_.NoteAll();
}

void CanvasWidget::Invalidate() {
  // Further changes before the queued Flush() runs join it instead of queueing their own.
  if (update_pending_) return;
  update_pending_ = true;
  // Runs once the running handler has returned, with all of its changes.
  QMetaObject::invokeMethod(this, &CanvasWidget::Flush, Qt::QueuedConnection);
}

void CanvasWidget::Flush() {
  // Cleared before any work, so a change noted while composing can queue another flush.
  update_pending_ = false;
  MakeBuffer();
  const double now = Now();
  QRegion repainted;
  for (const Rect& area : repaints_.Take(now)) {
    Compose(view_.Surface(), Drawing{pictures_, &lcd_, &lcd_backing_, now}, area, Bits(buffer_), Stride(buffer_));
    repainted += WidgetArea(area);
  }
  if (!repainted.isEmpty()) update(repainted);
  double due = 0;
  if (repaints_.NextFrame(now, screen()->refreshRate(), due)) {
    // Rounded up so that the timer does not fire before the frame is due: 3.2 ms left becomes 4.
    // Each flush sets the interval anew, and the timer stops when no frame is left.
    frames_.start(int(std::ceil(due - now)));
  } else {
    frames_.stop();
  }
}

QRect CanvasWidget::WidgetArea(const Rect& device) const {
  const double ratio = view_.DevicePixelRatio();
  const int left = int(std::floor((device.left + view_.DeviceLeft()) / ratio));
  const int top = int(std::floor((device.top + view_.DeviceTop()) / ratio));
  const int right = int(std::ceil((device.right + view_.DeviceLeft()) / ratio));
  const int bottom = int(std::ceil((device.bottom + view_.DeviceTop()) / ratio));
  return QRect(left, top, right - left, bottom - top);
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Layout();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  if (devicePixelRatioF() != view_.DevicePixelRatio()) Layout();  // moved to a screen of another pixel ratio
  // A stale buffer may have the wrong size or scale, so it is rebuilt before anything is copied
  // from it.
  if (buffer_stale_) Flush();
  const double ratio = view_.DevicePixelRatio();
  const QRectF face(view_.DeviceLeft() / ratio, view_.DeviceTop() / ratio, buffer_.width() / ratio,
                    buffer_.height() / ratio);
  QPainter painter(this);
  for (const QRect& area : event->region()) {
    const QRectF shown = face.intersected(QRectF(area));
    if (!shown.isEmpty()) {
      painter.drawImage(shown, buffer_,
                        QRectF((shown.x() - face.x()) * ratio, (shown.y() - face.y()) * ratio, shown.width() * ratio,
                               shown.height() * ratio));
    }
    if (shown != QRectF(area)) {
      // The face is widened to whole pixels before it is cut out, so the black fill does not cover
      // its fractional edges.
      for (const QRect& surround : QRegion(area).subtracted(QRegion(face.toAlignedRect()))) {
        painter.fillRect(surround, Qt::black);
      }
    }
  }
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!ButtonOf(event->button(), button)) return;
  if (before_input) before_input();
  view_.MouseDown(button, ShiftOf(event), PlaceOf(event));
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!ButtonOf(event->button(), button)) return;
  if (before_input) before_input();
  // Qt sends this event in place of the second press, so it is passed on as a press with the
  // double-click flag set.
  view_.MouseDown(button, ShiftOf(event, true), PlaceOf(event));
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  if (before_input) before_input();
  view_.MouseMove(ShiftOf(event), PlaceOf(event));
  UpdateCursor(event->position());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!ButtonOf(event->button(), button)) return;
  if (before_input) before_input();
  // Qt's buttons() no longer includes the button just released, so the shift state shows only
  // those still held.
  view_.MouseUp(button, ShiftOf(event), PlaceOf(event));
}

void CanvasWidget::UpdateCursor(QPointF position) {
  const TImage* control = view_.ControlAt(position.x(), position.y());
  const Qt::CursorShape shape = ShapeOf(control != nullptr ? control->Cursor : TCursor::Default);
  // The cursor is set only when its shape differs, since this runs on each mouse move.
  if (cursor().shape() != shape) setCursor(shape);
}

bool CanvasWidget::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const TImage* control = view_.ControlAt(help->pos().x(), help->pos().y());
    if (control != nullptr && control->ShowHint && !control->Hint.empty()) {
      QToolTip::showText(help->globalPos(), QString::fromLatin1(control->Hint), this);
    } else {
      QToolTip::hideText();
      // Ignoring the event lets Qt know that no hint was shown here.
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace vorn
