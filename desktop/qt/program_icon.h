// The program's icon for its windows: ProgramIcon gives a QIcon holding
// every icon file IconFiles finds for `app_id` in the data folders
// (platform/icon_files.h), so that the window system picks the size it
// shows. A file that cannot be read (ReadFileBytes, at most
// kMaxPictureBytes) or decoded is left out; with none, the icon is
// null and the windows keep the desktop's default. Nothing is reported.
// Needs a QGuiApplication.
#pragma once

#include <QIcon>
#include <string>

#include "platform/data_folders.h"

namespace vorn {

QIcon ProgramIcon(const DataFolders& folders, const std::string& app_id);

}  // namespace vorn
