#include "desktop/ui/options_menu.h"

#include <QAction>

namespace vorn {

OptionsMenu::OptionsMenu(TForm1& form) : form_(form), menu_(QStringLiteral("Options")) {
  menu_.setObjectName(QStringLiteral("PM_Options"));
  menu_.menuAction()->setObjectName(QStringLiteral("PM_Options"));
  pause_ = AddOption("PM_OptPause", "Pause");
  pause_->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_Pause)});
  pause_->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(pause_, &QAction::triggered, &menu_, [this] { form_.TogglePause(); });
  menu_.addSeparator()->setObjectName(QStringLiteral("PM_OptN1"));
  sound_ = AddOption("PM_OptSound", "Sound");
  QObject::connect(sound_, &QAction::triggered, &menu_, [this](bool on) { form_.SetMuted(!on); });
  on_top_ = AddOption("PM_OptOnTop", "Always on top");
  QObject::connect(on_top_, &QAction::triggered, &menu_, [this](bool on) { form_.SetOnTop(on); });
  pause_inactive_ = AddOption("PM_OptPauseInactive", "Pause when the window is inactive");
  QObject::connect(pause_inactive_, &QAction::triggered, &menu_, [this](bool on) { form_.SetPauseInactive(on); });
  QObject::connect(&menu_, &QMenu::aboutToShow, &menu_, [this] { Refresh(); });
  QObject::connect(&menu_, &QMenu::aboutToHide, &menu_, [this] { pause_->setEnabled(true); });
}

QAction* OptionsMenu::AddOption(const char* name, const char* caption) {
  QAction* action = menu_.addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(true);
  return action;
}

void OptionsMenu::Refresh() {
  pause_->setEnabled(form_.CanPause());
  pause_->setChecked(form_.Paused());
  sound_->setEnabled(form_.CanMute());
  sound_->setChecked(form_.CanMute() && !form_.Muted());
  on_top_->setChecked(form_.OnTop());
  pause_inactive_->setChecked(form_.PauseInactive());
}

}  // namespace vorn
