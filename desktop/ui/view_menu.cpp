#include "desktop/ui/view_menu.h"

#include <QAction>
#include "desktop/qt/screen_centre.h"
#include "desktop/ui/menu_choices.h"

namespace vorn {

ViewMenu::ViewMenu(ViewSettings& settings) : settings_(settings) {
  menu_.setTitle(QStringLiteral("View"));
  AddChoices(menu_, "View_Zoom", kZoomLevels, kPercentUnit, &ViewSettings::Zoom, &ViewSettings::SetZoom);
  ShowFittingZooms();
  QAction* full_screen = AddSwitch("View_FullScreen", "Full screen", &ViewSettings::FullScreen);
  full_screen->setShortcut(Qt::Key_F11);
  full_screen->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(full_screen, &QAction::triggered, &menu_, [this] { settings_.ToggleFullScreen(); });
  menu_.addSeparator();

  unlit_segments_.setTitle(QStringLiteral("Unlit segments"));
  AddChoices(unlit_segments_, "View_Unlit", kUnlitSegmentLevels, kPercentUnit, &ViewSettings::UnlitSegments,
             &ViewSettings::SetUnlitSegments);
  menu_.addMenu(&unlit_segments_)->setObjectName(QStringLiteral("View_UnlitSegments"));
  QAction* shadow = AddSwitch("View_LcdShadow", "Segment shadow", &ViewSettings::LcdShadow);
  QObject::connect(shadow, &QAction::triggered, &menu_, [this](bool on) { settings_.SetLcdShadow(on); });
  lcd_response_.setTitle(QStringLiteral("LCD response"));
  AddChoices(lcd_response_, "View_Response", kLcdResponseLevels, kMillisecondsUnit, &ViewSettings::LcdResponse,
             &ViewSettings::SetLcdResponse);
  menu_.addMenu(&lcd_response_)->setObjectName(QStringLiteral("View_LcdResponse"));
}

void ViewMenu::ShowFittingZooms() {
  for (int level : kZoomLevels) {
    QAction* action = menu_.findChild<QAction*>(QStringLiteral("View_Zoom") + QString::number(level));
    // After AddChoices' own check, which this one corrects.
    QObject::connect(&menu_, &QMenu::aboutToShow, action, [this, action, level] {
      const WindowRect usable = MainWindowUsableArea();
      const bool fits = ZoomFits(level, usable);
      action->setEnabled(fits);
      action->setChecked(FittingZoom(settings_.Zoom(), usable) == level);
      const WindowSize size = MainWindowSize(level);
      action->setStatusTip(fits ? QString()
                                : QStringLiteral("Larger than the screen: %1 x %2 pixels, the screen has %3 x %4")
                                      .arg(size.width)
                                      .arg(size.height)
                                      .arg(usable.width)
                                      .arg(usable.height));
    });
  }
}

void ViewMenu::AddChoices(QMenu& menu, const char* name, std::span<const int> levels, const char* unit,
                          int (ViewSettings::*current)() const, void (ViewSettings::*choose)(int)) {
  std::vector<MenuChoice> choices;
  for (int level : levels) choices.push_back({level, QString::fromStdString(LevelCaption(level, unit))});
  AddMenuChoices(
      menu, name, choices, [this, choose](int level) { (settings_.*choose)(level); },
      [this, current] { return (settings_.*current)(); });
}

QAction* ViewMenu::AddSwitch(const char* name, const char* caption, bool (ViewSettings::*current)() const) {
  QAction* action = menu_.addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(true);
  QObject::connect(&menu_, &QMenu::aboutToShow, action,
                   [this, action, current] { action->setChecked((settings_.*current)()); });
  return action;
}

}  // namespace vorn
