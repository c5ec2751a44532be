#include "platform/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vorn {

namespace {

std::string Cannot(const std::string& path, const std::string& why) { return "cannot read " + path + ": " + why; }

// Why a file of `type` is not read; empty for a regular file.
std::string NotAFile(std::filesystem::file_type type) {
  using std::filesystem::file_type;
  switch (type) {
    case file_type::regular:
      return "";
    case file_type::directory:
      return "a folder, not a file";
    case file_type::fifo:
      return "a pipe, not a file";
    case file_type::character:
    case file_type::block:
      return "a device, not a file";
    case file_type::socket:
      return "a socket, not a file";
    default:
      return "not a regular file";
  }
}

std::string TooLarge(uintmax_t size, uintmax_t max_bytes) {
  const std::string limit =
      max_bytes % kMebibyte == 0 ? std::to_string(max_bytes / kMebibyte) + " MB" : std::to_string(max_bytes) + " bytes";
  return std::to_string(size) + " bytes, more than the " + limit + " a file of its kind can be";
}

// Reads what `read_some` gives (a count of bytes, 0 at the end, -1 on an
// error) until the end, or until it has given more than `max_bytes`;
// `expected` is the size the file had when it was looked at.
Result<Bytes> ReadAll(const std::string& path, uintmax_t expected, uintmax_t max_bytes,
                      const std::function<long long(uint8_t*, size_t)>& read_some) {
  // One byte more than the file should hold: a file that grew shows.
  Bytes bytes(size_t(std::min(expected, max_bytes)) + 1);
  size_t have = 0;
  while (true) {
    if (have == bytes.size()) {
      if (have > max_bytes) return Result<Bytes>::Fail(Cannot(path, TooLarge(have, max_bytes)));
      bytes.resize(size_t(std::min<uintmax_t>(uintmax_t(have) * 2, max_bytes + 1)));
    }
    const long long got = read_some(bytes.data() + have, bytes.size() - have);
    if (got < 0) return Result<Bytes>::Fail(Cannot(path, std::strerror(errno)));
    if (got == 0) break;
    have += size_t(got);
  }
  bytes.resize(have);
  return Result<Bytes>::Ok(std::move(bytes));
}

}  // namespace

std::filesystem::path FilePath(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

Result<Bytes> ReadFileBytes(const std::string& path, uintmax_t max_bytes) {
  std::error_code failed;
  // The link's target, when it is a link.
  const std::filesystem::file_status status = std::filesystem::status(FilePath(path), failed);
  if (failed) return Result<Bytes>::Fail(Cannot(path, failed.message()));
  if (const std::string why = NotAFile(status.type()); !why.empty()) return Result<Bytes>::Fail(Cannot(path, why));
  const uintmax_t size = std::filesystem::file_size(FilePath(path), failed);
  if (failed) return Result<Bytes>::Fail(Cannot(path, failed.message()));
  if (size > max_bytes) return Result<Bytes>::Fail(Cannot(path, TooLarge(size, max_bytes)));
#ifdef _WIN32
  std::ifstream in(FilePath(path), std::ios::binary);
  if (!in) return Result<Bytes>::Fail(Cannot(path, "cannot open it"));
  return ReadAll(path, size, max_bytes, [&in](uint8_t* into, size_t count) -> long long {
    in.read(reinterpret_cast<char*>(into), std::streamsize(count));
    return in.bad() ? -1 : (long long)in.gcount();
  });
#else
  // Without waiting, should it have become a pipe since the look.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return Result<Bytes>::Fail(Cannot(path, std::strerror(errno)));
  struct stat opened {};
  Result<Bytes> read = Result<Bytes>::Fail(Cannot(path, "no longer a file when opened"));
  if (fstat(file, &opened) == 0 && S_ISREG(opened.st_mode)) {
    read = ReadAll(path, uintmax_t(opened.st_size), max_bytes, [file](uint8_t* into, size_t count) -> long long {
      ssize_t got = 0;
      do {
        got = ::read(file, into, count);
      } while (got < 0 && errno == EINTR);
      return got;
    });
  }
  close(file);
  return read;
#endif
}

Result<bool> WriteFileBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(FilePath(path), std::ios::binary | std::ios::trunc);
  if (!out) return Result<bool>::Fail("cannot create " + path);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  out.close();
  if (!out) return Result<bool>::Fail("cannot write " + path);
  return Result<bool>::Ok(true);
}

}  // namespace vorn
