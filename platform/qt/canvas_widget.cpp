#include "platform/qt/canvas_widget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/compositor.h"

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

}  // namespace

CanvasWidget::CanvasWidget(ImageSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface), buffer_(surface.Width(), surface.Height(), QImage::Format_RGB32) {
  setFixedSize(surface.Width(), surface.Height());
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.on_dirty = [this] { Invalidate(); };
  surface_.TakeDirty();
  Compose(surface_, Rect{0, 0, surface_.Width(), surface_.Height()}, reinterpret_cast<uint32_t*>(buffer_.bits()),
          int(buffer_.bytesPerLine() / 4));
}

void CanvasWidget::Invalidate() {
  if (update_pending_) return;
  update_pending_ = true;
  // Runs once the running handler has returned, with all of its changes.
  QMetaObject::invokeMethod(this, &CanvasWidget::Flush, Qt::QueuedConnection);
}

void CanvasWidget::Flush() {
  update_pending_ = false;
  const Rect dirty = surface_.TakeDirty();
  if (dirty.Empty()) return;
  Compose(surface_, dirty, reinterpret_cast<uint32_t*>(buffer_.bits()), int(buffer_.bytesPerLine() / 4));
  update(dirty.left, dirty.top, dirty.Width(), dirty.Height());
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& area : event->region()) painter.drawImage(area, buffer_, area);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!ButtonOf(event->button(), button)) return;
  if (before_input) before_input();
  const QPoint p = event->position().toPoint();
  surface_.MouseDown(button, ShiftOf(event), p.x(), p.y());
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!ButtonOf(event->button(), button)) return;
  if (before_input) before_input();
  const QPoint p = event->position().toPoint();
  surface_.MouseDown(button, ShiftOf(event, true), p.x(), p.y());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  if (before_input) before_input();
  const QPoint p = event->position().toPoint();
  surface_.MouseMove(ShiftOf(event), p.x(), p.y());
  UpdateCursor(p.x(), p.y());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!ButtonOf(event->button(), button)) return;
  if (before_input) before_input();
  const QPoint p = event->position().toPoint();
  surface_.MouseUp(button, ShiftOf(event), p.x(), p.y());
}

void CanvasWidget::UpdateCursor(int x, int y) {
  const TImage* control = surface_.ControlAt(x, y);
  const Qt::CursorShape shape = ShapeOf(control != nullptr ? control->Cursor : TCursor::Default);
  if (cursor().shape() != shape) setCursor(shape);
}

bool CanvasWidget::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const TImage* control = surface_.ControlAt(help->pos().x(), help->pos().y());
    if (control != nullptr && control->ShowHint && !control->Hint.empty()) {
      QToolTip::showText(help->globalPos(), QString::fromLatin1(control->Hint), this);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace vorn
