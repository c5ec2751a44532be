#include "desktop/qt/program_icon.h"

#include <QByteArray>
#include <QPixmap>

#include "platform/file_bytes.h"
#include "platform/icon_files.h"

namespace vorn {

QIcon ProgramIcon(const DataFolders& folders, const std::string& app_id) {
  QIcon icon;
  for (const IconFile& file : IconFiles(folders, app_id)) {
    // Read as the program reads every picture, so that a pipe or a device
    // in place of a file holds nothing up.
    const Result<Bytes> bytes = ReadFileBytes(file.path, kMaxPictureBytes);
    if (!bytes.ok()) continue;
    QPixmap picture;
    const Bytes& b = bytes.value();
    if (picture.loadFromData(reinterpret_cast<const uchar*>(b.data()), uint(b.size()))) icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace vorn
