// QSettingsStore: the settings store kept in an INI file, read through
// QSettings (ini_text.h).
//
// The user's own store is Vorn.ini in UserSettingsFolder(). Every value lies
// at the top level of the file (under [General], where QSettings files
// top-level keys) as decimal text. A name is found whatever the letter case
// it was stored with; a write saves the file (atomically, through a
// temporary file renamed over it) before it returns, changing only the line
// of the name: every other spelling of it is removed, and the user's
// comments ('#' and ';' lines), names and layout stay as they were. Should
// that one-line change read back otherwise than as the one value changed (a
// value continued onto the next line, an escaped name), QSettings rewrites
// the file whole in its own layout, which drops the comments: the store says
// so on standard error, once. A write that would change nothing (the file
// as it is on disk holds that very line, "Name=value", and no other spelling
// of the name, and QSettings reads that value in it) leaves the file alone:
// a save waits for the disk, and the program writes its keys at every start.
//
// A store that is a symbolic link (dotfiles kept elsewhere) is read and
// saved through the link: the file it leads to is replaced, the new version
// written beside that file, and the link stays a link. Links are followed
// afresh at every read and save.
//
// Several running copies of the program may share the file. A save reads
// the file as it is on disk at that moment, under the lock file
// "Vorn.ini.lock" (beside the store's own name, which every copy knows),
// never from what this copy read earlier: a clock-based check would judge
// the file unchanged when another copy saved it in the same tick of the
// file's clock (a millisecond; a second or more on some file systems) at the
// same length. A raise compares with the best in that reading and writes
// under the same lock, so two copies ending a game at one moment keep the
// higher score. A reread reads the file as it is on disk at that moment,
// without the lock: a save replaces the file whole, so a reader sees one
// complete version. While the store saves to its file, a reread gives what
// the file holds then, so a value another copy saved after this copy's own
// write wins, as it does on disk; a store that has fallen back to memory
// rereads as it reads.
//
// The lock is waited for at most kLockWaitMs, at start and at every save,
// tried again every few milliseconds, so that copies saving at one moment
// take their turns within the milliseconds a save lasts; a lock left by a
// copy that ended is taken over (QLockFile); a lock file that is no file (a
// folder, a pipe, a device) or larger than any lock file is never opened and
// counts as a lock not to be had. A save cut short
// (the program killed while saving) leaves its temporary files (the saved
// file's name, ".saving-" and six letters, and files named after that) and
// the lock file behind. Opening the store takes the lock when either is
// there and removes them, and no other file.
//
// Failure: the store never stops the program, never waits long and never
// spoils a file it does not understand. Before every read it checks that
// the file (through its links) is a regular file of at most kMaxFileBytes,
// and reads no more than that: a pipe, a device or a folder in its place is
// never opened. With no home folder, a link that leads to no file or round
// in a loop, a file that is not a regular file, is larger than
// kMaxFileBytes, cannot be read or holds lines that are not INI, or a lock
// that cannot be taken at start, the file is never written: reads give what
// it holds (or the defaults) and writes stay in memory. A save that cannot
// be made (read-only file or folder, folder that cannot be created, lock not
// to be had, or any of the above found at that moment) likewise turns the
// store into a memory-only one for the rest of the run. Each time the store
// falls back to memory it says why, naming the file, in one line on
// standard error (ReportProblem); that happens at most once a run. Values
// written in this run always win over the file, so the caller sees no
// difference but persistence.
#pragma once

#include <QString>
#include <optional>

#include "desktop/qt/ini_text.h"
#include "platform/settings_store.h"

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
  // The longest wait for the lock: a copy holds it for a save, a few
  // milliseconds.
  static constexpr int kLockWaitMs = 1000;

  // The user's own store (path above).
  QSettingsStore();
  // A store in the given INI file (for tests and tools).
  explicit QSettingsStore(const QString& file_path);
  ~QSettingsStore() override;

  int32_t ReadInteger(std::string_view name, int32_t default_value) override;
  int32_t RereadInteger(std::string_view name, int32_t default_value) override;
  void WriteInteger(std::string_view name, int32_t value) override;
  RaisedInteger RaiseInteger(std::string_view name, int32_t value) override;

  // The file behind the store; empty when there is none (no home folder).
  const QString& FileName() const { return file_path_; }
  // False once writes only reach memory (see Failure above).
  bool SavesToFile() const { return saves_to_file_; }

 private:
  void Open();
  // Removes what saves cut short left beside `target`, the file the store
  // leads to (see above). False, with `why`, when they or a lock file are
  // there and the lock cannot be taken.
  bool RemoveLeftoversOfSaves(const QString& target, QString& why) const;
  // The file as it is on disk now: where the store leads (`target`), its
  // bytes and what QSettings reads in them (all it understood, even when it
  // returns false). False, with `why` naming the file, when it is not a file
  // of ours to read; no file at all is an empty one.
  bool ReadFileNow(QString& target, QByteArray& bytes, IniValues& values, QString& why) const;
  // What this run wrote or else the file held at start under the name.
  bool KnownText(std::string_view name, std::string& text) const;
  // True when the file as it is now holds exactly this value under exactly
  // this spelling and no other spelling of the name: saving would change
  // nothing. False whenever in doubt.
  bool FileHolds(std::string_view name, int32_t value) const;
  // Saves one value into the file as it is now, under the lock; for a raise
  // (`raise`) only when the file holds no number at least as high. What it
  // did, or nullopt when it could not save (the store is then memory-only).
  std::optional<RaisedInteger> Save(std::string_view name, int32_t value, bool raise);
  // Says why, once, and keeps every later write in memory.
  void KeepInMemory(const QString& why);
  // Says, the first time only, that `target` was rewritten whole.
  void SayRewrittenOnce(const QString& target);
  QString LockPath() const;

  QString file_path_;
  IniValues start_values_;  // what the file held at start
  bool saves_to_file_ = false;
  bool said_rewritten_ = false;  // the message of a whole rewrite was given
  MemorySettingsStore written_;  // every value written in this run
};

}  // namespace vorn
