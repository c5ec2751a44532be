/*
 * Builds the submenu that starts the watching of recorded games, sets its speed and stops it.
 * Clicks go to form_; starting a replay, kept or picked from a file, gives a Result that Tell
 * turns into a message box on failure. Refresh runs on each opening and sets greying and ticks
 * from the logic. For that, kept_ pairs each action with its replay's name, and speeds_ runs
 * parallel to kReplaySpeeds.
 */
#include "desktop/ui/replays_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "desktop/qt/qt_desktop.h"
#include "desktop/qt/replay_files.h"
#include "display/pause_mark.h"
#include "replay/replay_names.h"

namespace vorn {

ReplaysMenu::ReplaysMenu(TForm1& form, QString folder)
    : form_(form), folder_(std::move(folder)), menu_(QStringLiteral("&Replays")) {
  menu_.setObjectName(QStringLiteral("PM_Replays"));
  menu_.menuAction()->setObjectName(QStringLiteral("PM_Replays"));
  kept_ = {Kept{replay_name::kBestA, AddItem("PM_ReplayBestA", "Watch the best Game &A")},
           Kept{replay_name::kBestB, AddItem("PM_ReplayBestB", "Watch the best Game &B")},
           Kept{replay_name::kLast, AddItem("PM_ReplayLast", "Watch the &last game")}};
  for (const Kept& kept : kept_) {
    // The lambda copies the string_view but not the characters behind it, so the replay_name
    // constants must last as long as the menu.
    QObject::connect(kept.item, &QAction::triggered, &menu_,
                     [this, name = kept.name] { Tell(form_.WatchKeptReplay(name)); });
  }
  QAction* open = AddItem("PM_ReplayOpen", "&Open a replay\u2026");
  QObject::connect(open, &QAction::triggered, &menu_, [this] { OpenReplay(); });
  menu_.addSeparator()->setObjectName(QStringLiteral("PM_ReplayN1"));
  auto* speeds = new QActionGroup(&menu_);
  for (size_t i = 0; i < kReplaySpeeds.size(); ++i) {
    const int speed = kReplaySpeeds[i];
    // The ampersand makes the next character the item's keyboard letter: "2x" becomes "&2x" and is
    // chosen with 2 while the menu is open.
    const QString caption = QLatin1Char('&') + QString::fromStdString(ReplaySpeedCaption(speed));
    speeds_[i] = menu_.addAction(caption);
    speeds_[i]->setObjectName(QStringLiteral("PM_ReplaySpeed%1").arg(speed));
    speeds_[i]->setCheckable(true);
    speeds->addAction(speeds_[i]);
    QObject::connect(speeds_[i], &QAction::triggered, &menu_, [this, speed] { form_.SetReplaySpeed(speed); });
  }
  stop_ = AddItem("PM_ReplayStop", "&Stop watching");
  QObject::connect(stop_, &QAction::triggered, &menu_, [this] { form_.StopWatching(); });
  QObject::connect(&menu_, &QMenu::aboutToShow, &menu_, [this] { Refresh(); });
}

// The caption is read as UTF-8, which the ellipsis of "Open a replay" needs: its three bytes would
// become three wrong characters in Latin-1.
QAction* ReplaysMenu::AddItem(const char* name, const char* caption) {
  QAction* action = menu_.addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

void ReplaysMenu::Refresh() {
  for (const Kept& kept : kept_) kept.item->setEnabled(form_.HasKeptReplay(kept.name));
  for (size_t i = 0; i < kReplaySpeeds.size(); ++i) {
    speeds_[i]->setEnabled(form_.Watching());
    // The speed is ticked even while nothing is watched, so the greyed items still show which one
    // is set.
    speeds_[i]->setChecked(form_.ReplaySpeed() == kReplaySpeeds[i]);
  }
  stop_->setEnabled(form_.Watching());
}

void ReplaysMenu::OpenReplay() {
  const QString filter = QStringLiteral("Replays (*%1)").arg(QLatin1String(kReplayFileSuffix));
  // Before any game was kept the folder is not there yet.
  const QString folder = QDir(folder_).exists() ? folder_ : QString();
  // Waits here until the dialog is closed, while events are still handled.
  const QString path =
      QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("Open a replay"), folder, filter);
  // Cancelling gives an empty path, which is no failure, so no box appears.
  if (path.isEmpty()) return;
  Tell(form_.WatchReplayFile(path.toStdString()));
}

// Only success or failure counts here; the bool inside a successful result is not looked at.
void ReplaysMenu::Tell(const Result<bool>& watched) {
  if (!watched.ok()) ShowMessage(MessageKind::Custom, QString::fromStdString(watched.error()));
}

}  // namespace vorn
