#include "desktop/ui/options_menu.h"

#include <QAction>

#include "desktop/ui/menu_choices.h"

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
  menu_.addSeparator()->setObjectName(QStringLiteral("PM_OptN2"));
  std::vector<MenuChoice> volumes;
  for (int level : kVolumeLevels) volumes.push_back({level, QString::fromStdString(LevelCaption(level, kPercentUnit))});
  volume_.setTitle(QStringLiteral("Volume"));
  AddMenuChoices(
      volume_, "PM_OptVolume", volumes, [this](int level) { form_.SetVolume(level); },
      [this] { return form_.Volume(); });
  menu_.addMenu(&volume_)->setObjectName(QStringLiteral("PM_OptVolume"));
  std::vector<MenuChoice> speakers;
  for (size_t i = 0; i < kSpeakerCaptions.size(); ++i) {
    const std::string_view caption = kSpeakerCaptions[i];
    speakers.push_back({int(i), QString::fromUtf8(caption.data(), qsizetype(caption.size()))});
  }
  speaker_.setTitle(QStringLiteral("Speaker"));
  AddMenuChoices(
      speaker_, "PM_OptSpeaker", speakers, [this](int speaker) { form_.SetSpeaker(Speaker(speaker)); },
      [this] { return int(form_.SpeakerModel()); });
  menu_.addMenu(&speaker_)->setObjectName(QStringLiteral("PM_OptSpeaker"));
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
