// Fresh folders for tests.
//
// TempDir makes an empty folder /tmp/vorn-<label>-XXXXXX at construction and
// removes it with everything in it at destruction, also after a test took
// the owner's permissions on it away; path() is empty when it could not be
// made. TempCurrentDir is such a folder made the working directory for its
// lifetime; the previous one is restored first.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vorn::testing {

class TempDir {
 public:
  explicit TempDir(const std::string& label) {
    std::string pattern = "/tmp/vorn-" + label + "-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TempCurrentDir {
 public:
  explicit TempCurrentDir(const std::string& label) : dir_(label), previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.path());
  }
  ~TempCurrentDir() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }

  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::filesystem::path previous_;
};

}  // namespace vorn::testing
