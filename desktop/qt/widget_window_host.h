// WidgetWindowHost: a WindowHost that acts on a top-level Qt widget.
//
// The widget is attached after it is created (the window's logic exists
// before its widget); until then the host keeps the values it is given and
// hands them to the widget when attached. Staying on top is a window flag
// of the widget; changing it on a window on the screen shows it again, as
// the desktop takes the window down to apply the flag.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/window_host.h"

namespace vorn {

class WidgetWindowHost : public WindowHost {
 public:
  void Attach(QWidget* widget);

  int Left() const override;
  int Top() const override;
  void MoveTo(int left, int top) override;
  void SetEnabled(bool enabled) override;
  bool IsEnabled() const override;
  void SetStaysOnTop(bool on_top) override;
  bool StaysOnTop() const override;

 private:
  QPointer<QWidget> widget_;
  HeadlessWindowHost pending_;
};

}  // namespace vorn
