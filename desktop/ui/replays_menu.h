// ReplaysMenu: the "Replays" submenu of the main window's menu, after
// "Options" (docs/replays.md, "Watching a replay"): "Watch the best Game A",
// "Watch the best Game B", "Watch the last game", "Open a replay…" (a file
// dialog for .replay files, opening in the folder the replays are kept in),
// then the speeds "1x", "2x", "4x" and "Stop watching".
//
// Each item only calls the main window's logic (TForm1: WatchKeptReplay,
// WatchReplayFile, SetReplaySpeed, StopWatching). A replay that cannot be
// watched is said in a box captioned with the program's title, the reason
// the logic gives. The items show the logic's state each time the submenu
// opens: a watch item is greyed while no such replay is kept, the speeds
// and "Stop watching" while none is watched, the speed in use checked. Each
// caption has its letter for the keyboard while the menu is open. It owns
// its menu and actions; the main window's logic must outlive it.
#pragma once

#include <QMenu>
#include <QString>
#include <array>
#include <string_view>

#include "app/Unit1.h"

class QAction;

namespace vorn {

class ReplaysMenu {
 public:
  // `folder`: where the file dialog opens (empty: its own choice).
  ReplaysMenu(TForm1& form, QString folder);
  ReplaysMenu(const ReplaysMenu&) = delete;
  ReplaysMenu& operator=(const ReplaysMenu&) = delete;

  QMenu& Menu() { return menu_; }
  // Shows the logic's state in the items (the submenu's opening does it).
  void Refresh();
  // "Open a replay…": the file dialog, then the file chosen watched.
  void OpenReplay();

 private:
  struct Kept {
    std::string_view name;  // replay/replay_names.h
    QAction* item;
  };
  QAction* AddItem(const char* name, const char* caption);
  // A box says why, when the replay could not be watched.
  static void Tell(const Result<bool>& watched);

  TForm1& form_;
  QString folder_;
  QMenu menu_;
  std::array<Kept, 3> kept_;
  std::array<QAction*, kReplaySpeeds.size()> speeds_;
  QAction* stop_;
};

}  // namespace vorn
