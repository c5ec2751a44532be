// ReplayFiles: the desktop's replay store (platform/replay_store.h): each
// replay the file NAME.replay in the folder replays/ of the user's settings
// folder (UserSettingsFolder(): beside Vorn.ini, the program's own folder in
// portable mode), or of a folder given (tests). The Windows edition runs the
// same code.
//
// Save writes through QSaveFile: the text goes to a temporary file in the
// same folder, which is synced to the disk and then renamed over the
// replay's file, so that the file is always a whole replay, the old one or
// the new one, however the save ends (a failure, the program killed). The
// folder is made when missing. Running copies of the program may save at
// once: each save has a temporary file of its own, and the last rename
// wins. A save killed between naming its temporary file and renaming it
// leaves that file, whole, beside the replay ("last.replay." and six
// letters); each save removes those more than a minute old. A save that
// fails says why, in one line naming the file; without a settings folder
// (no home folder) nothing is kept and Save says so.
//
// Load gives the file's text, read by the program's one reader
// (platform/file_bytes.h); nothing when there is no such file, it is not a
// regular file, it cannot be read, or it is larger than kMaxReplayBytes.
#pragma once

#include <QString>

#include "platform/replay_store.h"

namespace vorn {

inline constexpr const char* kReplayFolderName = "replays";
inline constexpr const char* kReplayFileSuffix = ".replay";

class ReplayFiles : public ReplayStore {
 public:
  // In the user's settings folder (a QCoreApplication must exist, for
  // portable mode).
  ReplayFiles();
  // In `settings_folder`/replays.
  explicit ReplayFiles(const QString& settings_folder);

  std::string Save(std::string_view name, std::string_view text) override;
  std::optional<std::string> Load(std::string_view name) override;

  // The folder of the replays; empty when there is none.
  const QString& Folder() const { return folder_; }

 private:
  QString PathOf(std::string_view name) const;

  QString folder_;
};

}  // namespace vorn
