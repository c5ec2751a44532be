#include "platform/icon_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/file_bytes.h"

namespace vorn {

namespace {

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string utf8 = path.lexically_normal().generic_u8string();
  return std::string(utf8.begin(), utf8.end());
}

// The size a theme's folder "<N>x<N>" holds, or 0 for any other name.
int SizeOfFolder(const std::string& name) {
  const size_t x = name.find('x');
  if (x == 0 || x == std::string::npos || name.substr(0, x) != name.substr(x + 1) || x > 4) return 0;
  if (!std::all_of(name.begin(), name.begin() + long(x), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  return std::stoi(name.substr(0, x));
}

std::vector<IconFile> InTheme(const std::filesystem::path& theme, const std::string& app_id, int largest) {
  std::vector<IconFile> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(theme, error), end; !error && it != end; it.increment(error)) {
    const std::u8string name = it->path().filename().u8string();
    const int size = SizeOfFolder(std::string(name.begin(), name.end()));
    if (size < 1 || size > largest) continue;
    const std::filesystem::path file = it->path() / "apps" / FilePath(app_id + ".png");
    std::error_code missing;
    if (std::filesystem::is_regular_file(file, missing)) files.push_back({size, Utf8(file)});
  }
  std::sort(files.begin(), files.end(), [](const IconFile& a, const IconFile& b) { return a.size < b.size; });
  return files;
}

}  // namespace

std::vector<IconFile> IconFiles(const DataFolders& folders, const std::string& app_id, int largest) {
  for (const std::string& folder : folders) {
    for (const char* theme : {"icons/hicolor", "../icons/hicolor"}) {
      std::vector<IconFile> files = InTheme(FilePath(folder) / FilePath(theme), app_id, largest);
      if (!files.empty()) return files;
    }
  }
  return {};
}

}  // namespace vorn
