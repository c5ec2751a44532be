// Icon files: where the program finds its own icon, the one its desktop
// entry names, to give its windows.
//
// The icon is a set of square pictures of one drawing, one file for each
// size, laid out as an icon theme lays them out:
// "<theme>/<N>x<N>/apps/<app_id>.png". An installed tree keeps them in the
// theme of its prefix ("<prefix>/share/icons/hicolor", beside the data
// folder "<prefix>/share/vorn"); a built program in its run directory
// ("icons/hicolor" beside the program). IconFiles looks in each data folder
// (platform/data_folders.h) in turn, in "<folder>/icons/hicolor" and then
// "<folder>/../icons/hicolor", and gives the files of the first theme folder
// that has any, sizes from 1 to `largest` (those larger are left out),
// smallest first. Nothing is opened or read: only which files exist is
// looked at. No files (no data folders, none with the icon) gives none, and
// the windows keep the desktop's default icon.
#pragma once

#include <string>
#include <vector>

#include "platform/data_folders.h"

namespace vorn {

struct IconFile {
  int size = 0;  // pixels on a side
  std::string path;
};

std::vector<IconFile> IconFiles(const DataFolders& folders, const std::string& app_id, int largest = 256);

}  // namespace vorn
