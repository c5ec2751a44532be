#include "desktop/qt/replay_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

#include "desktop/qt/qsettings_store.h"
#include "platform/file_bytes.h"

namespace vorn {

namespace {

QString FolderIn(const QString& settings_folder) {
  return settings_folder.isEmpty() ? QString() : settings_folder + QLatin1Char('/') + QLatin1String(kReplayFolderName);
}

std::string Text(const QString& text) { return QDir::toNativeSeparators(text).toStdString(); }

// QSaveFile's temporary file is named after its file: "last.replay." and
// six letters. A save takes milliseconds: one older than this was left by a
// save cut short (killed between naming the temporary file and renaming
// it), never one a running copy of the program is still writing.
constexpr qint64 kLeftoverAgeSeconds = 60;

void RemoveLeftoversOfSaves(const QDir& folder) {
  const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSeconds);
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QString name = file.fileName();
    const qsizetype suffix = name.indexOf(QLatin1String(kReplayFileSuffix) + QLatin1Char('.'));
    const bool temporary = suffix > 0 && name.size() == suffix + qsizetype(std::strlen(kReplayFileSuffix)) + 7;
    if (temporary && file.lastModified().toUTC() < old) QFile::remove(file.filePath());
  }
}

}  // namespace

ReplayFiles::ReplayFiles() : folder_(FolderIn(UserSettingsFolder())) {}

ReplayFiles::ReplayFiles(const QString& settings_folder) : folder_(FolderIn(settings_folder)) {}

QString ReplayFiles::PathOf(std::string_view name) const {
  return folder_ + QLatin1Char('/') + QString::fromUtf8(name.data(), qsizetype(name.size())) +
         QLatin1String(kReplayFileSuffix);
}

std::string ReplayFiles::Save(std::string_view name, std::string_view text) {
  if (folder_.isEmpty()) return "there is no settings folder to keep it in";
  if (!QDir().mkpath(folder_)) return "cannot make the folder " + Text(folder_);
  RemoveLeftoversOfSaves(QDir(folder_));
  const QString path = PathOf(name);
  QSaveFile file(path);
  // Unbuffered: QSaveFile (Qt 6.4) commits, renaming over the old file, a
  // temporary file whose buffered write failed only at the flush in commit
  // (a full disk): every byte must be written, and seen written, first.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return "cannot write " + Text(path) + ": " + file.errorString().toStdString();
  }
  const qint64 size = qint64(text.size());
  if (file.write(text.data(), size) != size || !file.commit()) {
    // Without a commit the temporary file is removed; the replay kept
    // before stays.
    return "cannot write " + Text(path) + ": " + file.errorString().toStdString();
  }
  return "";
}

std::optional<std::string> ReplayFiles::Load(std::string_view name) {
  if (folder_.isEmpty()) return std::nullopt;
  const Result<Bytes> bytes = ReadFileBytes(PathOf(name).toStdString(), kMaxReplayBytes);
  if (!bytes.ok()) return std::nullopt;
  return std::string(bytes.value().begin(), bytes.value().end());
}

}  // namespace vorn
