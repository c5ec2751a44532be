/*
 * Turns inotify events into on_change calls on the Qt event loop. At rest one watch is held, on
 * the folder or else on its parent, and Rewatch() switches between them after each batch that
 * OnReadable() drains. Without inotify both watch numbers stay at -1.
 */
#include "desktop/qt/folder_watch.h"

#include <QFileInfo>
#include <utility>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#endif

namespace vorn {

#ifdef __linux__

namespace {

constexpr uint32_t kFolderEvents =
    IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr uint32_t kParentEvents = IN_CREATE | IN_MOVED_TO | IN_ONLYDIR;

}  // namespace

FolderWatch::FolderWatch(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder)) {
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &FolderWatch::OnReadable);
  Rewatch();
}

FolderWatch::~FolderWatch() {
  // The notifier goes before the descriptor is closed, so the event loop never polls a closed or
  // reused number.
  notifier_.reset();
  if (fd_ >= 0) close(fd_);
}

void FolderWatch::Rewatch() {
  if (folder_watch_ < 0) folder_watch_ = inotify_add_watch(fd_, QFile::encodeName(folder_).constData(), kFolderEvents);
  if (folder_watch_ >= 0) {
    // With the folder itself watched, the parent's watch would only wake the program for unrelated
    // siblings.
    if (parent_watch_ >= 0) inotify_rm_watch(fd_, parent_watch_);
    parent_watch_ = -1;
    return;
  }
  if (parent_watch_ < 0) {
    const QString parent = QFileInfo(folder_).absolutePath();
    parent_watch_ = inotify_add_watch(fd_, QFile::encodeName(parent).constData(), kParentEvents);
  }
}

void FolderWatch::OnReadable() {
  alignas(inotify_event) std::array<char, 4096> buffer;
  ssize_t n = 0;
  // The descriptor is non-blocking, so the loop ends once the queue is empty.
  while ((n = read(fd_, buffer.data(), buffer.size())) > 0) {
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      // The folder went away (its watch is then dropped by the system).
      if (event->wd == folder_watch_ && (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) != 0) {
        // A watch follows a moved folder to its new place, so it must be removed by hand before
        // the old path can be awaited.
        if ((event->mask & IN_IGNORED) == 0) inotify_rm_watch(fd_, folder_watch_);
        folder_watch_ = -1;
      }
      // Records vary in length: the 16-byte header plus a padded name of 16 bytes advances by 32.
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
  }
  Rewatch();
  if (on_change) on_change();
}

#else

FolderWatch::FolderWatch(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder)) {}
FolderWatch::~FolderWatch() = default;
void FolderWatch::Rewatch() {}
void FolderWatch::OnReadable() {}

#endif

}  // namespace vorn
