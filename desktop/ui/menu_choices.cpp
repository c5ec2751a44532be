/*
 * Builds exclusive, checkable menu items that report a click through one callback and look up
 * their tick through another each time the menu opens.
 */
#include "desktop/ui/menu_choices.h"

#include <QAction>
#include <QActionGroup>

namespace vorn {

void AddMenuChoices(QMenu& menu, const char* name, const std::vector<MenuChoice>& choices,
                    std::function<void(int)> choose, std::function<int()> current) {
  auto* group = new QActionGroup(&menu);
  for (const MenuChoice& choice : choices) {
    QAction* action = menu.addAction(choice.caption);
    action->setObjectName(QString::fromLatin1(name) + QString::number(choice.number));
    action->setCheckable(true);
    group->addAction(action);
    const int number = choice.number;
    // Qt emits triggered when the user chooses the item, not on setChecked, so ticking the current
    // choice on opening does not call choose.
    QObject::connect(action, &QAction::triggered, &menu, [choose, number] { choose(number); });
    QObject::connect(&menu, &QMenu::aboutToShow, action,
                     [action, current, number] { action->setChecked(current() == number); });
  }
}

}  // namespace vorn
