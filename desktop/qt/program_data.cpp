#include "desktop/qt/program_data.h"

#include <QCoreApplication>

namespace vorn {

DataFolders ProgramDataFolders() {
  return DataFoldersOf(QCoreApplication::applicationDirPath().toStdString(), VORN_DATA_FROM_PROGRAM);
}

}  // namespace vorn
