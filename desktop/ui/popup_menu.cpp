#include "desktop/ui/popup_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <utility>

#include "desktop/qt/qt_desktop.h"

namespace vorn {

PopupMenu::PopupMenu(TForm1& form, TAboutForm& about, TKeysForm& keys, std::function<void()> quit,
                     QString replay_folder)
    : form_(form),
      about_(about),
      keys_(keys),
      quit_(std::move(quit)),
      view_menu_(form.View()),
      options_(form),
      replays_(form, std::move(replay_folder)) {
  PM_Menu.setObjectName(QStringLiteral("PM_Menu"));
  QAction* about_item = AddItem("PM_1About", "About...", Qt::Key_F1, &PopupMenu::PM_1AboutClick);
  PM_Menu.setDefaultAction(about_item);
  QFont bold = about_item->font();
  bold.setBold(true);
  about_item->setFont(bold);
  AddSeparator("PM_2N1");
  AddItem("PM_3Readme", "View 'Readme.txt'", Qt::Key_F2, &PopupMenu::PM_3ReadmeClick);
  AddItem("PM_4Whatsnew", "View 'Whatsnew.txt'", Qt::Key_F3, &PopupMenu::PM_4WhatsnewClick);
  AddSeparator("PM_5N2");
  // The manual does not exist: the item stays disabled, and so does F4.
  AddItem("PM_6Instruct", "Open 'Manual.exe'", Qt::Key_F4, nullptr)->setEnabled(false);
  AddSeparator("PM_7N3");
  AddItem("PM_10Hiscore", "Reset Hiscores", {}, &PopupMenu::PM_10HiscoreClick);
  AddSeparator("PM_11N1");
  AddItem("PM_12Keys", "Keys settings", {}, &PopupMenu::PM_12KeysClick);
  PM_Menu.addMenu(&view_menu_.Menu())->setObjectName(QStringLiteral("PM_View"));
  PM_Menu.addMenu(&options_.Menu());
  PM_Menu.addMenu(&replays_.Menu());
  AddSeparator("PM_13N5");
  AddItem("PM_14Exit", "E&xit", Qt::Key_Escape, &PopupMenu::PM_14ExitClick);
}

QAction* PopupMenu::AddItem(const char* name, const char* caption, QKeySequence shortcut,
                            void (PopupMenu::*command)()) {
  QAction* action = PM_Menu.addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  if (command != nullptr)
    QObject::connect(action, &QAction::triggered, &PM_Menu, [this, command] { (this->*command)(); });
  return action;
}

void PopupMenu::AddSeparator(const char* name) { PM_Menu.addSeparator()->setObjectName(QString::fromLatin1(name)); }

void PopupMenu::AttachShortcutsTo(QWidget* main_window) {
  for (QAction* action : PM_Menu.actions()) {
    if (action->isSeparator()) continue;
    if (action->menu() == nullptr) {
      main_window->addAction(action);
      continue;
    }
    for (QAction* item : action->menu()->actions()) {
      if (!item->isSeparator()) main_window->addAction(item);
    }
  }
}

void PopupMenu::PopupAt(QPoint global) { PM_Menu.popup(global); }

void PopupMenu::PM_1AboutClick() { about_.ShowAbout(); }

void PopupMenu::PM_3ReadmeClick() { form_.ViewReadme(); }

void PopupMenu::PM_4WhatsnewClick() { form_.ViewWhatsnew(); }

void PopupMenu::PM_10HiscoreClick() {
  form_.ResetHiscores();
  Beep();
}

void PopupMenu::PM_12KeysClick() { keys_.Open(); }

void PopupMenu::PM_14ExitClick() {
  if (quit_) {
    quit_();
  } else {
    QCoreApplication::exit(0);
  }
}

}  // namespace vorn
