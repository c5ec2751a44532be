// The data folders of the running program (platform/data_folders.h): the
// folder its executable lies in (QCoreApplication::applicationDirPath) and,
// relative to that, the data folder the build installs the program's files
// into (VORN_DATA_FROM_PROGRAM, set by the build from its install layout).
// Needs a QCoreApplication.
#pragma once

#include "platform/data_folders.h"

namespace vorn {

DataFolders ProgramDataFolders();

}  // namespace vorn
