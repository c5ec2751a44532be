#include "desktop/qt/qsettings_store.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <filesystem>
#include <system_error>

#include "platform/file_bytes.h"
#include "platform/report.h"

namespace vorn {

QString UserSettingsFolder() {
  if (QCoreApplication::instance() != nullptr) {
    const QDir program(QCoreApplication::applicationDirPath());
    if (program.exists(QLatin1String(kPortableMarker)) || program.exists(QLatin1String(kStoreFileName))) {
      return program.absolutePath();
    }
  }
#ifndef _WIN32
  // Without either Qt would name a folder that is no one's own.
  if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") && qEnvironmentVariableIsEmpty("HOME")) return {};
#endif
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (config.isEmpty()) return {};
  return config + QStringLiteral("/Tarvelle");
}

namespace {

namespace fs = std::filesystem;

// Paths in UTF-16, which every system's paths take.
fs::path SystemPath(const QString& path) { return fs::path(path.toStdU16String()); }
QString FromSystemPath(const fs::path& path) { return QString::fromStdU16String(path.u16string()); }

// The file QSettings(IniFormat, UserScope, "Tarvelle", "Vorn") uses, found
// without opening it; empty when the user has no home folder.
QString UserStorePath() {
  const QString folder = UserSettingsFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kStoreFileName);
}

// A save writes the new file beside the file it replaces under that file's
// name, this and six random letters ("Vorn.ini.saving-AbCdEf"); earlier
// versions had QSettings edit it there, which named its own lock and
// temporary file after it. Every file whose name starts so is a save's.
const QString kSavingInfix = QStringLiteral(".saving-");

// The files in `folder` that saves of the file `name` made.
QStringList SaveFiles(const QDir& folder, const QString& name) {
  QStringList found;
  for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (entry.startsWith(name + kSavingInfix)) found << entry;
  }
  return found;
}

// True when something, even a link that leads nowhere, is at `path`.
bool Occupied(const QString& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(SystemPath(path), ignored));
}

// The file `path` stands for: itself, or when it is a symbolic link the
// file its links lead to (which may not exist yet only when `path` is no
// link). False, with `why`, for a link that leads to no file or round in a
// loop.
bool FollowLinks(const QString& path, QString& target, QString& why) {
  const fs::path store = SystemPath(path);
  std::error_code failed;
  if (!fs::is_symlink(fs::symlink_status(store, failed))) {
    target = path;
    return true;
  }
  const fs::path real = fs::canonical(store, failed);
  if (!failed) {
    target = FromSystemPath(real);
    return true;
  }
  if (failed == std::errc::too_many_symbolic_link_levels) {
    why = path + QStringLiteral(" is a link in a loop of links");
  } else {
    std::error_code ignored;
    why = path + QStringLiteral(" is a link to ") + FromSystemPath(fs::read_symlink(store, ignored)) +
          QStringLiteral(", where there is no file");
  }
  return false;
}

// Why the lock file at `path` could not be taken.
QString LockProblem(const QLockFile& lock, const QString& path) {
  if (lock.error() == QLockFile::PermissionError) {
    return QStringLiteral("cannot create the lock file ") + path + QStringLiteral(": its folder is not writable");
  }
  return QStringLiteral("cannot take the lock ") + path +
         QStringLiteral(": another copy holds it, or it is no lock file that can be used");
}

// A lock file holds a process id, a program's and a host's name: a larger
// file is none, and QLockFile would read it whole at every try.
constexpr uintmax_t kMaxLockBytes = 64 * 1024;

// False, with `why`, when `path` is there and is no regular file (through
// its links) or a larger one than a lock file can be: QLockFile would open
// it, and a pipe there blocks the opening, a device reads without end, a
// file of gigabytes costs their memory.
bool NoneOrLockSizedFile(const QString& path, QString& why) {
  // One look: another copy may take or let go of the lock meanwhile.
  std::error_code failed;
  const fs::file_type type = fs::status(SystemPath(path), failed).type();
  if (type == fs::file_type::not_found) return true;
  if (type != fs::file_type::regular) {
    why = QStringLiteral("cannot take the lock ") + path +
          QStringLiteral(": it is not a file (a folder, a pipe or a device)");
    return false;
  }
  const uintmax_t size = fs::file_size(SystemPath(path), failed);
  if (failed || size <= kMaxLockBytes) return true;
  why = QStringLiteral("cannot take the lock ") + path + QStringLiteral(": ") + QString::number(size) +
        QStringLiteral(" bytes, more than a lock file can be");
  return false;
}

// Takes `lock` on `path` within kLockWaitMs. A save holds it for a few
// milliseconds, so it is tried again every few milliseconds: copies saving
// at one moment take their turns in that time (QLockFile's own waits grow
// to hundreds of milliseconds, and copies let go together try again
// together). A lock whose copy has ended is taken over (QLockFile), a lock
// file or its .rmlock that is not a file, or too large to be one, is refused
// without being opened.
// False, with `why`, when the lock cannot be had.
bool TakeLock(QLockFile& lock, const QString& path, QString& why) {
  if (!NoneOrLockSizedFile(path, why) || !NoneOrLockSizedFile(path + QStringLiteral(".rmlock"), why)) return false;
  const QDeadlineTimer deadline(QSettingsStore::kLockWaitMs);
  while (!lock.tryLock(0)) {
    if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) {
      why = LockProblem(lock, path);
      return false;
    }
    QThread::msleep(2);
  }
  return true;
}

// How messages name the file the store `store` leads to.
QString Named(const QString& store, const QString& target) {
  return target == store ? store : store + QStringLiteral(" (a link to ") + target + QLatin1Char(')');
}

// The bytes of the file at `path` (no links left in it): empty when there
// is no file; false, with `why` naming the file as `named` (the store and
// the link's target), when it is not a regular file, is larger than `limit`
// or cannot be read (ReadFileBytes: a pipe is never waited on, a file is
// never read past its limit).
bool ReadRegularFile(const QString& path, const QString& named, qint64 limit, QByteArray& bytes, QString& why) {
  bytes.clear();
  std::error_code ignored;
  if (fs::status(SystemPath(path), ignored).type() == fs::file_type::not_found) return true;
  const Result<Bytes> read = ReadFileBytes(path.toStdString(), uintmax_t(limit));
  if (!read.ok()) {
    why = QString::fromStdString(read.error());
    if (named != path) why = named + QStringLiteral(": ") + why;
    return false;
  }
  bytes = QByteArray(reinterpret_cast<const char*>(read.value().data()), qsizetype(read.value().size()));
  return true;
}

// Replaces the file at `path` (no links left in it) with `bytes`: a file
// beside it under a fresh name, with its permissions, renamed over it;
// false, with `why` naming the file as `named`, when it cannot. The
// new file is removed again on every way out but the rename into place and
// the program being killed (RemoveLeftoversOfSaves clears up after that).
bool ReplaceFile(const QString& path, const QString& named, const QByteArray& bytes, QString& why) {
  QString copy_name;
  {
    // Let go before the rename: on Windows no file may replace one still
    // open.
    QTemporaryFile copy(path + kSavingInfix + QStringLiteral("XXXXXX"));
    copy.setAutoRemove(false);
    if (!copy.open()) {
      why = QStringLiteral("cannot save ") + named + QStringLiteral(": cannot create a file beside it (") +
            copy.errorString() + QLatin1Char(')');
      return false;
    }
    copy_name = copy.fileName();
    const bool written = copy.write(bytes) == bytes.size() && copy.flush();
    copy.close();
    if (!written) {
      QFile::remove(copy_name);
      why = QStringLiteral("cannot save ") + named + QStringLiteral(": the disk took only part of it");
      return false;
    }
  }
  auto remove_copy = qScopeGuard([&copy_name] { QFile::remove(copy_name); });
  const QFileInfo now(path);
  if (now.exists()) QFile::setPermissions(copy_name, now.permissions());
  // Replaces the file at once, on Windows too (MoveFileEx there).
  std::error_code failed;
  fs::rename(SystemPath(copy_name), SystemPath(path), failed);
  if (failed) {
    why = QStringLiteral("cannot save ") + named + QStringLiteral(" (") + QString::fromStdString(failed.message()) +
          QLatin1Char(')');
    return false;
  }
  remove_copy.dismiss();
  return true;
}

// The stored text as an integer, or the default when it is not one.
int32_t IntegerOr(const std::string& text, int32_t default_value) {
  int32_t value = default_value;
  return ParseStoredInteger(text, value) ? value : default_value;
}

std::optional<std::string_view> Held(bool held, const std::string& text) {
  return held ? std::optional<std::string_view>(text) : std::nullopt;
}

// True when `values` hold the top-level value `name` as `value`, under
// that spelling alone.
bool HoldsSetting(const IniValues& values, std::string_view name, int32_t value) {
  return WithTopLevelSetting(values, name, value) == values;
}

// True when `edited` reads as `before` with the top-level value `name` set
// to `value` and nothing else changed.
bool ReadsAsTheOneChange(const QByteArray& edited, const IniValues& before, std::string_view name, int32_t value) {
  IniValues after;
  return ParseIni(edited, after) == IniReading::kWhole && after == WithTopLevelSetting(before, name, value);
}

}  // namespace

QSettingsStore::QSettingsStore() : file_path_(UserStorePath()) { Open(); }

QSettingsStore::QSettingsStore(const QString& file_path) : file_path_(file_path) { Open(); }

QSettingsStore::~QSettingsStore() = default;

void QSettingsStore::Open() {
  if (file_path_.isEmpty()) {
    KeepInMemory(QStringLiteral("there is no home folder to keep the settings in"));
    return;
  }
  QString target;
  QString why;
  if (!FollowLinks(file_path_, target, why)) {
    KeepInMemory(why);
    return;
  }
  QString lock_problem;
  const bool lock_usable = RemoveLeftoversOfSaves(target, lock_problem);
  QByteArray bytes;
  if (!ReadFileNow(target, bytes, start_values_, why)) {
    KeepInMemory(why);
  } else if (!lock_usable) {
    KeepInMemory(lock_problem);
  } else {
    saves_to_file_ = true;
  }
}

QString QSettingsStore::LockPath() const { return file_path_ + QStringLiteral(".lock"); }

void QSettingsStore::KeepInMemory(const QString& why) {
  saves_to_file_ = false;
  ReportProblem((why + QStringLiteral(": settings are kept in memory for the rest of this run")).toStdString());
}

bool QSettingsStore::RemoveLeftoversOfSaves(const QString& target, QString& why) const {
  const QFileInfo file(target);
  const QDir folder = file.absoluteDir();
  if (SaveFiles(folder, file.fileName()).isEmpty() && !Occupied(LockPath())) return true;
  // Save files exist only while their copy holds the lock; with the lock
  // taken here (a lock whose copy has ended is taken over), none is in use.
  // Unlocking on the way out removes the lock file.
  QLockFile lock(LockPath());
  if (!TakeLock(lock, LockPath(), why)) return false;
  for (const QString& name : SaveFiles(folder, file.fileName())) QFile::remove(folder.filePath(name));
  return true;
}

bool QSettingsStore::ReadFileNow(QString& target, QByteArray& bytes, IniValues& values, QString& why) const {
  values.clear();
  if (!FollowLinks(file_path_, target, why)) return false;
  const QString named = Named(file_path_, target);
  if (!ReadRegularFile(target, named, kMaxFileBytes, bytes, why)) return false;
  switch (ParseIni(bytes, values)) {
    case IniReading::kWhole:
      return true;
    case IniReading::kNotIni:
      why = named + QStringLiteral(" holds lines that are not INI settings, so it is left as it is");
      return false;
    case IniReading::kNoCopy:
      break;
  }
  why =
      QStringLiteral("cannot read ") + named + QStringLiteral(": no temporary file can be made in ") + QDir::tempPath();
  return false;
}

bool QSettingsStore::KnownText(std::string_view name, std::string& text) const {
  return written_.GetText(name, text) || TopLevelText(start_values_, name, text);
}

int32_t QSettingsStore::ReadInteger(std::string_view name, int32_t default_value) {
  std::string text;
  return KnownText(name, text) ? IntegerOr(text, default_value) : default_value;
}

int32_t QSettingsStore::RereadInteger(std::string_view name, int32_t default_value) {
  QString target;
  QByteArray bytes;
  IniValues now;
  QString why;
  if (!saves_to_file_ || !ReadFileNow(target, bytes, now, why)) return ReadInteger(name, default_value);
  std::string text;
  return TopLevelText(now, name, text) ? IntegerOr(text, default_value) : default_value;
}

void QSettingsStore::WriteInteger(std::string_view name, int32_t value) {
  written_.WriteInteger(name, value);
  if (saves_to_file_ && !FileHolds(name, value)) Save(name, value, false);
}

RaisedInteger QSettingsStore::RaiseInteger(std::string_view name, int32_t value) {
  if (saves_to_file_) {
    if (const std::optional<RaisedInteger> saved = Save(name, value, true)) {
      if (saved->written) written_.WriteInteger(name, value);
      return *saved;
    }
  }
  std::string text;
  const bool held = KnownText(name, text);
  const RaisedInteger raised = RaiseOver(Held(held, text), value);
  if (raised.written) written_.WriteInteger(name, value);
  return raised;
}

bool QSettingsStore::FileHolds(std::string_view name, int32_t value) const {
  // Read afresh, without the lock: a save replaces the file whole (rename),
  // so this sees one complete version of it, and a save by another copy
  // after this look is simply the later write. The line "Name=value" may
  // stand there and still be read otherwise (as part of a value continued
  // from the line above): what QSettings reads decides.
  QString target;
  QByteArray bytes;
  IniValues values;
  QString why;
  return FollowLinks(file_path_, target, why) &&
         ReadRegularFile(target, Named(file_path_, target), kMaxFileBytes, bytes, why) &&
         WithTopLevelValue(bytes, name, value) == bytes && ParseIni(bytes, values) == IniReading::kWhole &&
         HoldsSetting(values, name, value);
}

void QSettingsStore::SayRewrittenOnce(const QString& target) {
  if (said_rewritten_) return;
  said_rewritten_ = true;
  ReportProblem((Named(file_path_, target) +
                 QStringLiteral(" was saved rewritten whole, as QSettings writes it: its comments and layout could "
                                "not be kept"))
                    .toStdString());
}

std::optional<RaisedInteger> QSettingsStore::Save(std::string_view name, int32_t value, bool raise) {
  const QString folder = QFileInfo(file_path_).absolutePath();
  if (!QDir().mkpath(folder)) {
    KeepInMemory(QStringLiteral("cannot create the folder ") + folder + QStringLiteral(" for ") + file_path_);
    return std::nullopt;
  }
  // Every copy of the program saves in turn.
  QLockFile lock(LockPath());
  if (QString why; !TakeLock(lock, LockPath(), why)) {
    KeepInMemory(why);
    return std::nullopt;
  }
  QString target;
  QByteArray bytes;
  IniValues before;
  QString why;
  if (!ReadFileNow(target, bytes, before, why)) {
    KeepInMemory(why);
    return std::nullopt;
  }
  const QFileInfo now(target);
  if (now.exists() && !now.isWritable()) {
    KeepInMemory(QStringLiteral("cannot save ") + Named(file_path_, target) + QStringLiteral(": it is read-only"));
    return std::nullopt;
  }
  if (raise) {
    std::string text;
    const bool held = TopLevelText(before, name, text);
    const RaisedInteger raised = RaiseOver(Held(held, text), value);
    if (!raised.written) return raised;
  }
  QByteArray edited = WithTopLevelValue(bytes, name, value);
  if (edited == bytes && HoldsSetting(before, name, value)) return RaisedInteger{value, true};
  if (!ReadsAsTheOneChange(edited, before, name, value)) {
    if (!RewrittenWithTopLevelValue(bytes, name, value, edited)) {
      KeepInMemory(QStringLiteral("cannot save ") + Named(file_path_, target) +
                   QStringLiteral(": QSettings could not rewrite it"));
      return std::nullopt;
    }
    SayRewrittenOnce(target);
  }
  if (!ReplaceFile(target, Named(file_path_, target), edited, why)) {
    KeepInMemory(why);
    return std::nullopt;
  }
  return RaisedInteger{value, true};
}

}  // namespace vorn
