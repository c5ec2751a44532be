// QSettingsStore: the settings store kept in an INI file through QSettings.
//
// The user's own store is Vorn.ini in UserSettingsFolder(). Every value lies at the top level of the
// file (QSettings files top-level keys under [General]) as decimal text. A
// name is found whatever the letter case it was stored with; a write first
// removes every other spelling of the name, then saves the file (atomically,
// through a temporary file renamed over it) before it returns. A write that
// would change nothing (the file as it is on disk holds that very line,
// "Name=value", and no other spelling of the name) leaves the file alone: a
// save waits for the disk, and the program writes its keys at every start.
//
// Several running copies of the program may share the file. A write saves
// into the file as it is on disk at that moment, under the lock file
// QSettings uses ("Vorn.ini.lock"), never from what this copy read earlier:
// QSettings alone would judge the file unchanged when another copy saved it
// in the same tick of its clock (a millisecond; a second or more on some
// file systems) at the same length, and save over that copy's values. For
// the same reason a reread never asks the QSettings that read the file at
// start: it reads a private copy of the file as it is on disk at that moment
// (made in the system's temporary folder, removed again at once). While the
// store saves to its file, a reread gives what the file holds then, so a
// value another copy saved after this copy's own write wins, as it does on
// disk; a store that has fallen back to memory rereads as it reads.
//
// A save cut short (the program killed while saving) leaves its temporary
// files ("Vorn.ini.saving-" and six letters, and files named after that) and
// the lock file behind. Opening the store removes them, and no other file,
// when it can take the lock at once; while another copy holds it (it is
// saving, and the files may be its own) they stay until a later start.
//
// Failure: the store never stops the program and never spoils a file it
// does not understand. With no home folder, or a file that is not a regular
// file, is larger than kMaxFileBytes, cannot be read or is not wholly valid
// INI, the file is never written: reads give what it holds (or the defaults)
// and writes stay in memory. A write that cannot be saved (read-only file or
// folder, folder that cannot be created) likewise turns the store into a
// memory-only one for the rest of the run. Values written in this run always
// win over the file, so the caller sees no difference but persistence.
#pragma once

#include <QString>
#include <memory>

#include "platform/settings_store.h"

class QFile;
class QSettings;

namespace vorn {

// The user's own store, and the file beside the program that keeps the
// settings there (portable mode).
inline constexpr const char* kStoreFileName = "Vorn.ini";
inline constexpr const char* kPortableMarker = "portable.txt";

// The folder of the user's own store, where the user's other files for the
// program lie too:
//   portable mode: the program's own folder, when it holds kPortableMarker
//     or a store (kStoreFileName); nothing is then kept anywhere else;
//   otherwise <config>/Tarvelle, <config> being Qt's per-user configuration
//     folder: $XDG_CONFIG_HOME or else ~/.config on Linux, the local
//     application data folder (%LOCALAPPDATA%) on Windows.
// Empty when there is none: on Linux when the user has no home folder. The
// program's folder is known only while a QCoreApplication exists.
QString UserSettingsFolder();

class QSettingsStore : public SettingsStore {
 public:
  // A larger file is no settings file of ours and is left alone unread.
  static constexpr qint64 kMaxFileBytes = 1 << 20;

  // The user's own store (path above).
  QSettingsStore();
  // A store in the given INI file (for tests and tools).
  explicit QSettingsStore(const QString& file_path);
  ~QSettingsStore() override;

  int32_t ReadInteger(std::string_view name, int32_t default_value) override;
  int32_t RereadInteger(std::string_view name, int32_t default_value) override;
  void WriteInteger(std::string_view name, int32_t value) override;

  // The file behind the store; empty when there is none (no home folder).
  const QString& FileName() const { return file_path_; }
  // False once writes only reach memory (see Failure above).
  bool SavesToFile() const { return saves_to_file_; }

 private:
  void Open();
  // Removes what saves cut short left beside the file (see above).
  void RemoveLeftoversOfSaves() const;
  // True when the file as it is now holds exactly this value under exactly
  // this spelling and no other spelling of the name: saving would change
  // nothing. False whenever in doubt.
  bool FileHolds(std::string_view name, int32_t value) const;
  // Saves one value into the file as it is now; false when it cannot.
  bool SaveToFile(std::string_view name, int32_t value);
  // Copies the file as it is on disk now (nothing when there is none) into
  // `copy`, which must be open and empty; false when it cannot.
  bool CopyFileInto(QFile& copy) const;

  QString file_path_;
  std::unique_ptr<QSettings> settings_;  // null: the file is not read at all
  bool saves_to_file_ = false;
  MemorySettingsStore written_;  // every value written in this run
};

}  // namespace vorn
