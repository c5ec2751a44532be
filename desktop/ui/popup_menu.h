// PopupMenu: the right-click menu PM_Menu of the main window with its
// commands and their shortcut keys.
//
// It owns the menu and its actions; the main window's logic, the about
// dialog and the keys dialog belong to the caller and must outlive it. What a
// command does to the program is a method of the main window's logic
// (TForm1::ResetHiscores); the menu adds what only a desktop does (dialogs,
// files, the beep). The
// main window opens the menu with PopupAt() on a right click, and gives the
// shortcuts (F1, F2, F3, F4, Esc and the View menu's F11) to its own window
// once with
// AttachShortcutsTo(): they then act while that window is active and
// enabled, and never while the keys dialog has it disabled. A disabled item
// ("Open 'Manual.exe'") reacts neither to a click nor to its key.
//
// Beyond the handheld's own items, the "View" submenu (ViewMenu), the
// "Options" submenu (OptionsMenu) and the "Replays" submenu (ReplaysMenu,
// its file dialog opening in `replay_folder`) follow "Keys settings"; their
// keys are given to the main window with the others.
//
// Exit ends the event loop at once (QCoreApplication::exit(0)) unless a quit
// hook is given, which then runs instead; the main window's close handler
// does not run on that path.
#pragma once

#include <QMenu>
#include <QPoint>
#include <functional>

#include "app/Unit1.h"
#include "desktop/ui/about_form.h"
#include "desktop/ui/keys_form.h"
#include "desktop/ui/options_menu.h"
#include "desktop/ui/replays_menu.h"
#include "desktop/ui/view_menu.h"

class QAction;

namespace vorn {

class PopupMenu {
 public:
  PopupMenu(TForm1& form, TAboutForm& about, TKeysForm& keys, std::function<void()> quit = {},
            QString replay_folder = {});
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;

  // Makes the items' shortcut keys act while `main_window` is active.
  void AttachShortcutsTo(QWidget* main_window);
  // Opens the menu with its upper-left corner at `global` (screen pixels).
  void PopupAt(QPoint global);
  QMenu& Menu() { return PM_Menu; }
  OptionsMenu& Options() { return options_; }
  ReplaysMenu& Replays() { return replays_; }

  // The items' commands.
  void PM_1AboutClick();
  void PM_3ReadmeClick();
  void PM_4WhatsnewClick();
  void PM_10HiscoreClick();
  void PM_12KeysClick();
  void PM_14ExitClick();

 private:
  QAction* AddItem(const char* name, const char* caption, QKeySequence shortcut, void (PopupMenu::*command)());
  void AddSeparator(const char* name);

  TForm1& form_;
  TAboutForm& about_;
  TKeysForm& keys_;
  std::function<void()> quit_;
  QMenu PM_Menu;
  ViewMenu view_menu_;
  OptionsMenu options_;
  ReplaysMenu replays_;
};

}  // namespace vorn
