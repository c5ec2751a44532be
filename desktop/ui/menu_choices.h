// AddMenuChoices: a run of exclusive, checkable choices in a menu (the
// View menu's levels, the Options menu's Volume and Speaker), one for each
// number with its caption.
//
// Each choice is named `name` followed by its number; choosing it calls
// `choose` with the number, and each time the menu opens the one whose
// number `current` gives is checked (none when no choice has it). The
// actions belong to the menu; `choose` and `current` must stay callable as
// long as it lives.
#pragma once

#include <QMenu>
#include <QString>
#include <functional>
#include <vector>

namespace vorn {

struct MenuChoice {
  int number;
  QString caption;
};

void AddMenuChoices(QMenu& menu, const char* name, const std::vector<MenuChoice>& choices,
                    std::function<void(int)> choose, std::function<int()> current);

}  // namespace vorn
