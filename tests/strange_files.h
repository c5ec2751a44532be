// What a hostile or careless world puts where the program expects one of its
// files: a folder, a pipe (which blocks whoever opens it for reading until a
// writer comes), links to devices that never end or always are empty, a link
// to a pipe, and a regular file far larger than any real one (sparse, so it
// costs no disk). Every loader must end in its file's ordinary error path at
// once for each of them.
//
// MakeStrange puts one of them at `path` (which must not exist yet); a
// TooLarge file is `max_bytes` + 1 bytes long. HangGuard ends the whole
// test process (SIGALRM) if the scope it guards lasts longer than a
// generous bound: a loader that waits on a pipe or reads a device for ever
// fails the test instead of holding it up. It measures nothing.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace vorn::testing {

enum class Strange { Folder, Pipe, LinkToZero, LinkToNull, LinkToPipe, TooLarge };

struct StrangeCase {
  const char* label;
  const char* name;  // a file name for it
  Strange kind;
};

inline constexpr StrangeCase kStrangeFiles[] = {
    {"a folder", "folder", Strange::Folder},
    {"a pipe", "pipe", Strange::Pipe},
    {"a link to /dev/zero", "zero-link", Strange::LinkToZero},
    {"a link to /dev/null", "null-link", Strange::LinkToNull},
    {"a link to a pipe", "pipe-link", Strange::LinkToPipe},
    {"a file too large", "too-large", Strange::TooLarge},
};

inline bool MakeStrange(const std::filesystem::path& path, Strange kind, uintmax_t max_bytes) {
  namespace fs = std::filesystem;
  std::error_code failed;
  switch (kind) {
    case Strange::Folder:
      return fs::create_directory(path, failed);
    case Strange::Pipe:
      return mkfifo(path.c_str(), 0600) == 0;
    case Strange::LinkToZero:
      fs::create_symlink("/dev/zero", path, failed);
      return !failed;
    case Strange::LinkToNull:
      fs::create_symlink("/dev/null", path, failed);
      return !failed;
    case Strange::LinkToPipe: {
      const fs::path pipe = path.string() + ".pipe";
      if (mkfifo(pipe.c_str(), 0600) != 0) return false;
      fs::create_symlink(pipe, path, failed);
      return !failed;
    }
    case Strange::TooLarge:
      std::ofstream(path, std::ios::binary) << "RIFF";
      fs::resize_file(path, max_bytes + 1, failed);
      return !failed;
  }
  return false;
}

class HangGuard {
 public:
  explicit HangGuard(unsigned seconds = 20) { alarm(seconds); }
  ~HangGuard() { alarm(0); }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace vorn::testing
