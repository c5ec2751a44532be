#include "platform/qt/widget_window_host.h"

namespace vorn {

void WidgetWindowHost::Attach(QWidget* widget) {
  widget_ = widget;
  widget_->move(pending_.Left(), pending_.Top());
  widget_->setEnabled(pending_.IsEnabled());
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

}  // namespace vorn
