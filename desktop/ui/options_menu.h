// OptionsMenu: the "Options" submenu of the main window's menu: "Pause"
// (keys F5 and Pause), "Sound", "Always on top" and "Pause when the window
// is inactive", then, beyond the handheld's own, "Volume" ("5 %" to
// "100 %") and "Speaker" ("Clean", "Handheld"), each a submenu of exclusive
// choices.
//
// Each item only calls the main window's logic (TForm1: TogglePause,
// SetMuted, SetOnTop, SetPauseInactive, SetVolume, SetSpeaker), which
// decides and stores. The
// items show the state of the logic each time the submenu opens: "Pause"
// is checked while paused and greyed outside a game, "Sound" is checked
// while the sounds play and greyed when the sound mode plays none, the two
// others are checked while on, and the choice in use is checked in Volume
// and Speaker, which can be chosen in any sound mode. The keys of "Pause" act whenever the main
// window has the focus (the logic ignores them outside a game), so the item
// is greyed only while the submenu is open. It owns its menu and actions;
// the main window's logic must outlive it.
#pragma once

#include <QMenu>

#include "app/Unit1.h"

class QAction;

namespace vorn {

class OptionsMenu {
 public:
  explicit OptionsMenu(TForm1& form);
  OptionsMenu(const OptionsMenu&) = delete;
  OptionsMenu& operator=(const OptionsMenu&) = delete;

  QMenu& Menu() { return menu_; }
  // Shows the logic's state in the items (the submenu's opening does it).
  void Refresh();

 private:
  QAction* AddOption(const char* name, const char* caption);

  TForm1& form_;
  QMenu menu_;
  QAction* pause_;
  QAction* sound_;
  QAction* on_top_;
  QAction* pause_inactive_;
  QMenu volume_;
  QMenu speaker_;
};

}  // namespace vorn
