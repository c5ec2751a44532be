#include "ui/view_menu.h"

#include <QAction>
#include <QActionGroup>

namespace vorn {

ViewMenu::ViewMenu(ViewSettings& settings) : settings_(settings) {
  menu_.setTitle(QStringLiteral("View"));
  AddChoices(menu_, "View_Zoom", kZoomLevels, " %", &ViewSettings::Zoom, &ViewSettings::SetZoom);
  QAction* full_screen = menu_.addAction(QStringLiteral("Full screen"));
  full_screen->setObjectName(QStringLiteral("View_FullScreen"));
  full_screen->setShortcut(Qt::Key_F11);
  full_screen->setShortcutContext(Qt::WindowShortcut);
  full_screen->setCheckable(true);
  QObject::connect(full_screen, &QAction::triggered, &menu_, [this] { settings_.ToggleFullScreen(); });
  QObject::connect(&menu_, &QMenu::aboutToShow, full_screen,
                   [this, full_screen] { full_screen->setChecked(settings_.FullScreen()); });
}

void ViewMenu::AddChoices(QMenu& menu, const char* name, std::span<const int> levels, const char* unit,
                          int (ViewSettings::*current)() const, void (ViewSettings::*choose)(int)) {
  auto* group = new QActionGroup(&menu);
  for (int level : levels) {
    QAction* action = menu.addAction(QString::number(level) + QString::fromLatin1(unit));
    action->setObjectName(QString::fromLatin1(name) + QString::number(level));
    action->setCheckable(true);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, &menu, [this, choose, level] { (settings_.*choose)(level); });
    QObject::connect(&menu, &QMenu::aboutToShow, action,
                     [this, action, current, level] { action->setChecked((settings_.*current)() == level); });
  }
}

}  // namespace vorn
