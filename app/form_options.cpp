// TForm1: the menu's options, each stored as it is chosen.
#include "app/Unit1.h"
#include "platform/settings_names.h"

namespace vorn {

bool TForm1::ReadOption(std::string_view name) { return settings_->ReadInteger(name, 0) == 1; }

void TForm1::SetMuted(bool muted) {
  if (!CanMute()) return;
  sound_.SetMuted(muted);
  settings_->WriteInteger(setting::kMute, muted ? 1 : 0);
}

void TForm1::SetVolume(int percent) {
  const int level = NearestLevel(kVolumeLevels, percent);
  sound_.SetVolume(level);
  settings_->WriteInteger(setting::kVolume, level);
}

void TForm1::SetSpeaker(Speaker speaker) {
  sound_.SetSpeaker(speaker);
  settings_->WriteInteger(setting::kSpeaker, int32_t(speaker));
}

void TForm1::SetOnTop(bool on_top) {
  services_.window.SetStaysOnTop(on_top);
  settings_->WriteInteger(setting::kOnTop, on_top ? 1 : 0);
}

void TForm1::SetPauseInactive(bool on) {
  pause_inactive_ = on;
  settings_->WriteInteger(setting::kPauseInactive, on ? 1 : 0);
}

}  // namespace vorn
