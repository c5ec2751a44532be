// FolderWatch: tells when the entries of a folder change (an entry created,
// removed, renamed, or its attributes changed), without waking the program
// while nothing changes: on Linux an inotify descriptor that the Qt event
// loop watches. A folder that does not exist (yet) is waited for: its parent
// is watched until it appears, and its appearing counts as a change; a
// folder that goes away is waited for again.
// `on_change` runs from the event loop, once for each batch of changes
// read together. Where there is no inotify (another system, or no
// descriptor could be had, or neither the folder nor its parent exists)
// Watching() is false and nothing is ever told: the caller must look by
// itself now and then.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <memory>

namespace vorn {

class FolderWatch : public QObject {
  Q_OBJECT

 public:
  explicit FolderWatch(QString folder, QObject* parent = nullptr);
  ~FolderWatch() override;

  bool Watching() const { return folder_watch_ >= 0 || parent_watch_ >= 0; }
  std::function<void()> on_change;

 private:
  // Watches the folder when it exists, else its parent.
  void Rewatch();
  void OnReadable();

  QString folder_;
  int fd_ = -1;
  int folder_watch_ = -1;
  int parent_watch_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace vorn
