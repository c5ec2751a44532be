#include "desktop/qt/qsettings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <filesystem>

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

// The file QSettings(IniFormat, UserScope, "Tarvelle", "Vorn") uses, found
// without opening it; empty when the user has no home folder.
QString UserStorePath() {
  const QString folder = UserSettingsFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kStoreFileName);
}

// The key of `name` as `settings` spells it, or an empty string. A file
// edited by hand may hold several spellings: the exact one wins, then the
// first in QSettings' (sorted) order.
QString StoredKey(const QSettings& settings, std::string_view name) {
  QString found;
  for (const QString& key : settings.childKeys()) {
    const std::string spelling = key.toStdString();
    if (spelling == name) return key;
    if (found.isEmpty() && SameName(spelling, name)) found = key;
  }
  return found;
}

// A save writes the new file beside the store under the store's name, this
// and six random letters ("Vorn.ini.saving-AbCdEf"); QSettings, editing it,
// names its own lock and temporary file after it. Every file whose name
// starts so is a save's.
const QString kSavingInfix = QStringLiteral(".saving-");

// The files in `folder` that saves of the store `store_name` made.
QStringList SaveFiles(const QDir& folder, const QString& store_name) {
  QStringList found;
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (name.startsWith(store_name + kSavingInfix)) found << name;
  }
  return found;
}

// The text stored under `name` in `settings`; false when there is none.
bool StoredText(const QSettings& settings, std::string_view name, std::string& text) {
  const QString key = StoredKey(settings, name);
  if (key.isEmpty()) return false;
  text = settings.value(key).toString().toStdString();
  return true;
}

// The stored text as an integer, or the default when it is not one.
int32_t IntegerOr(const std::string& text, int32_t default_value) {
  int32_t value = default_value;
  return ParseStoredInteger(text, value) ? value : default_value;
}

}  // namespace

QSettingsStore::QSettingsStore() : file_path_(UserStorePath()) { Open(); }

QSettingsStore::QSettingsStore(const QString& file_path) : file_path_(file_path) { Open(); }

QSettingsStore::~QSettingsStore() = default;

void QSettingsStore::Open() {
  if (file_path_.isEmpty()) return;
  RemoveLeftoversOfSaves();
  // A folder, pipe or device would make QSettings fail or block on reading,
  // and a huge file is none of ours.
  const QFileInfo info(file_path_);
  if (info.exists() && (!info.isFile() || info.size() > kMaxFileBytes)) return;
  settings_ = std::make_unique<QSettings>(file_path_, QSettings::IniFormat);
  // QSettings rewrites a file it could not read or parse from what it
  // understood of it, which would drop the rest: such a file is only read.
  // It parses lazily, so every section is visited before asking.
  settings_->allKeys();
  saves_to_file_ = settings_->status() == QSettings::NoError;
}

void QSettingsStore::RemoveLeftoversOfSaves() const {
  const QFileInfo store(file_path_);
  const QDir folder = store.absoluteDir();
  const QString lock_path = file_path_ + QStringLiteral(".lock");
  if (SaveFiles(folder, store.fileName()).isEmpty() && !QFileInfo::exists(lock_path)) return;
  // Save files exist only while their copy holds the lock; with the lock
  // taken here (a lock whose copy has ended is taken over), none is in use.
  // Unlocking on the way out removes the lock file.
  QLockFile lock(lock_path);
  if (!lock.tryLock(0)) return;
  for (const QString& name : SaveFiles(folder, store.fileName())) QFile::remove(folder.filePath(name));
}

int32_t QSettingsStore::ReadInteger(std::string_view name, int32_t default_value) {
  std::string text;
  if (!written_.GetText(name, text) && !(settings_ && StoredText(*settings_, name, text))) return default_value;
  return IntegerOr(text, default_value);
}

int32_t QSettingsStore::RereadInteger(std::string_view name, int32_t default_value) {
  if (!saves_to_file_) return ReadInteger(name, default_value);
  QTemporaryFile copy;
  if (!copy.open() || !CopyFileInto(copy)) return ReadInteger(name, default_value);
  // A QSettings on a name never used before reads the copy afresh; every
  // section is visited so that its status tells whether all of it is INI.
  const QSettings now(copy.fileName(), QSettings::IniFormat);
  now.allKeys();
  if (now.status() != QSettings::NoError) return ReadInteger(name, default_value);
  std::string text;
  return StoredText(now, name, text) ? IntegerOr(text, default_value) : default_value;
}

void QSettingsStore::WriteInteger(std::string_view name, int32_t value) {
  written_.WriteInteger(name, value);
  if (saves_to_file_ && !FileHolds(name, value)) saves_to_file_ = SaveToFile(name, value);
}

bool QSettingsStore::FileHolds(std::string_view name, int32_t value) const {
  // Read afresh, without the lock: a save replaces the file whole (rename),
  // so this sees one complete version of it, and a save by another copy
  // after this look is simply the later write.
  QFile file(file_path_);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) return false;
  const QByteArray wanted = QByteArray(name.data(), qsizetype(name.size())) + '=' + QByteArray::number(value);
  bool top_level = true;  // before any section, or in [General]
  int found = 0;
  for (QByteArray line : file.readAll().split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.startsWith('[')) {
      top_level = line == "[General]";
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (!top_level || equals < 0) continue;
    if (!SameName(line.left(equals).trimmed().toStdString(), name)) continue;
    if (line != wanted) return false;
    ++found;
  }
  return found == 1 && file.error() == QFileDevice::NoError;
}

bool QSettingsStore::CopyFileInto(QFile& copy) const {
  const QFileInfo now(file_path_);
  if (!now.exists()) return true;
  // A folder, pipe or huge file put there since the start is none of ours.
  if (!now.isFile() || now.size() > kMaxFileBytes) return false;
  QFile current(file_path_);
  if (!current.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = current.readAll();
  return current.error() == QFileDevice::NoError && copy.write(bytes) == bytes.size() && copy.flush();
}

bool QSettingsStore::SaveToFile(std::string_view name, int32_t value) {
  const QFileInfo target(file_path_);
  if (!QDir().mkpath(target.absolutePath())) return false;
  // The lock QSettings takes for the file, so every copy of the program
  // saves in turn. Like QSettings, wait for it; a lock left by a copy that
  // ended, or held longer than the stale time (30 s), is taken over.
  QLockFile lock(file_path_ + QStringLiteral(".lock"));
  if (!lock.lock()) return false;
  const QFileInfo now(file_path_);  // as it is on disk now
  if (now.exists() && !now.isWritable()) return false;

  // A file beside the store under a fresh name, holding the store as it is
  // now. QTemporaryFile makes the name and is let go at once: on Windows no
  // file may replace one a QTemporaryFile still holds, and QSettings replaces
  // the copy when it saves. Removed again on every way out but the rename
  // into place and the program being killed (RemoveLeftoversOfSaves clears
  // up after that).
  QString copy_name;
  {
    QTemporaryFile copy(file_path_ + kSavingInfix + QStringLiteral("XXXXXX"));
    copy.setAutoRemove(false);
    if (!copy.open()) return false;
    copy_name = copy.fileName();
    const bool copied = CopyFileInto(copy);
    copy.close();
    if (!copied) {
      QFile::remove(copy_name);
      return false;
    }
  }
  auto remove_copy = qScopeGuard([&copy_name] { QFile::remove(copy_name); });
  {
    // A QSettings on a name never used before reads the copy afresh.
    QSettings edit(copy_name, QSettings::IniFormat);
    edit.allKeys();
    if (edit.status() != QSettings::NoError) return false;  // no longer a file of ours: left alone
    const QString spelling = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (const QString& key : edit.childKeys()) {
      if (key != spelling && SameName(key.toStdString(), name)) edit.remove(key);
    }
    edit.setValue(spelling, QString::number(value));
    edit.sync();
    if (edit.status() != QSettings::NoError) return false;
  }
  if (now.exists()) QFile::setPermissions(copy_name, now.permissions());
  // Replaces the store at once, on Windows too (MoveFileEx there); the
  // names in UTF-16, which every system's paths take.
  std::error_code failed;
  std::filesystem::rename(std::filesystem::path(copy_name.toStdU16String()),
                          std::filesystem::path(file_path_.toStdU16String()), failed);
  if (failed) return false;
  remove_copy.dismiss();
  return true;
}

}  // namespace vorn
