// ViewMenu: the "View" submenu of the main window's menu.
//
// Its items are checkable choices that show the main window's view settings
// (app/view_settings.h) and hand each choice to them, which take effect and
// are stored at once: the zoom levels "100 %" to "400 %", "Full screen"
// (F11, which also leaves it), and the looks of a real LCD: "Unlit
// segments" ("Off", "5 %" to "25 %"), "Segment shadow" and "LCD response"
// ("Off", "30 ms" to "120 ms"). The checks are brought up to date each time
// the menu opens; so are the zoom levels that fit: one whose window is
// larger than the main window's screen's usable area is greyed, the reason
// in its status tip, and the level checked is the one shown (FittingZoom). The settings must outlive the menu.
#pragma once

#include <QMenu>
#include <span>

#include "app/view_settings.h"

class QActionGroup;

namespace vorn {

class ViewMenu {
 public:
  explicit ViewMenu(ViewSettings& settings);
  ViewMenu(const ViewMenu&) = delete;
  ViewMenu& operator=(const ViewMenu&) = delete;

  QMenu& Menu() { return menu_; }

 private:
  // One exclusive choice per level, "<level><unit>" ("Off" for 0), named
  // <name><level>.
  void AddChoices(QMenu& menu, const char* name, std::span<const int> levels, const char* unit,
                  int (ViewSettings::*current)() const, void (ViewSettings::*choose)(int));
  // Greys the zoom levels that do not fit, each time the menu opens.
  void ShowFittingZooms();
  // A checkable item, checked while `current` holds.
  QAction* AddSwitch(const char* name, const char* caption, bool (ViewSettings::*current)() const);

  ViewSettings& settings_;
  QMenu menu_;
  QMenu unlit_segments_;
  QMenu lcd_response_;
};

}  // namespace vorn
