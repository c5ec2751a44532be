#include "platform/data_folders.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/file_bytes.h"

namespace vorn {

namespace {

// `name` without its leading "./".
std::string Relative(std::string_view name) {
  while (name.starts_with("./")) name.remove_prefix(2);
  return std::string(name);
}

// The entry a relative path starts with ("SOUND" of "SOUND/NW.WAV").
std::string FirstComponent(const std::string& relative) { return relative.substr(0, relative.find('/')); }

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(FilePath(path), error);
}

// "<folder>/<relative>" in the first data folder that has the first
// component of `relative`.
std::optional<std::string> InDataFolders(const DataFolders& folders, const std::string& relative) {
  for (const std::string& folder : folders) {
    if (Exists(folder + "/" + FirstComponent(relative))) return folder + "/" + relative;
  }
  return std::nullopt;
}

}  // namespace

DataFolders DataFoldersOf(const std::string& program_folder, const std::string& installed_data) {
  if (program_folder.empty()) return {};
  std::filesystem::path data = (FilePath(program_folder) / FilePath(installed_data)).lexically_normal();
  if (!data.has_filename()) data = data.parent_path();  // "<folder>/." gives "<folder>/"
  const std::u8string utf8 = data.generic_u8string();
  return {program_folder, std::string(utf8.begin(), utf8.end())};
}

std::string FindWorkingFile(const DataFolders& folders, const std::string& name) {
  const std::string relative = Relative(name);
  if (relative.empty() || relative.front() == '/') return name;
  if (Exists(FirstComponent(relative))) return name;
  return InDataFolders(folders, relative).value_or(name);
}

std::string FindProgramFile(const DataFolders& folders, const std::string& name) {
  if (folders.empty()) return name;
  const std::string relative = Relative(name);
  return InDataFolders(folders, relative).value_or(folders.front() + "/" + relative);
}

}  // namespace vorn
