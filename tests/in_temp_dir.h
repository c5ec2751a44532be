// InTempDir: a fresh, empty folder under /tmp made the working directory for
// the life of the object; the previous one is current again, and the folder
// with all it holds removed, on destruction.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace vorn::testing {

class InTempDir {
 public:
  InTempDir() : old_(std::filesystem::current_path()) {
    char pattern[] = "/tmp/vorn-cwd-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (dir != nullptr) path_ = dir;
    std::filesystem::current_path(path_);
  }
  ~InTempDir() {
    std::filesystem::current_path(old_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  InTempDir(const InTempDir&) = delete;
  InTempDir& operator=(const InTempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path old_;
  std::filesystem::path path_;
};

}  // namespace vorn::testing
