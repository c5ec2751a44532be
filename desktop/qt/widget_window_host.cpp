#include "desktop/qt/widget_window_host.h"

namespace vorn {

void WidgetWindowHost::Attach(QWidget* widget) {
  widget_ = widget;
  widget_->move(pending_.Left(), pending_.Top());
  widget_->setEnabled(pending_.IsEnabled());
  if (pending_.StaysOnTop()) widget_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

int WidgetWindowHost::Left() const { return widget_ ? widget_->x() : pending_.Left(); }

int WidgetWindowHost::Top() const { return widget_ ? widget_->y() : pending_.Top(); }

void WidgetWindowHost::MoveTo(int left, int top) {
  pending_.MoveTo(left, top);
  if (widget_) widget_->move(left, top);
}

void WidgetWindowHost::SetEnabled(bool enabled) {
  pending_.SetEnabled(enabled);
  if (widget_) widget_->setEnabled(enabled);
}

bool WidgetWindowHost::IsEnabled() const { return widget_ ? widget_->isEnabled() : pending_.IsEnabled(); }

void WidgetWindowHost::SetStaysOnTop(bool on_top) {
  pending_.SetStaysOnTop(on_top);
  if (!widget_ || StaysOnTop() == on_top) return;
  const bool shown = widget_->isVisible();
  widget_->setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
  if (shown) widget_->show();
}

bool WidgetWindowHost::StaysOnTop() const {
  return widget_ ? widget_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) : pending_.StaysOnTop();
}

}  // namespace vorn
