#include "desktop/qt/program_icon.h"

#include <QPixmap>
#include <QString>

#include "platform/icon_files.h"

namespace vorn {

QIcon ProgramIcon(const DataFolders& folders, const std::string& app_id) {
  QIcon icon;
  for (const IconFile& file : IconFiles(folders, app_id)) {
    const QPixmap picture(QString::fromStdString(file.path));
    if (!picture.isNull()) icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace vorn
