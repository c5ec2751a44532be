#include "platform/file_bytes.h"

#include <fstream>
#include <iterator>

namespace vorn {

std::filesystem::path FilePath(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

Result<Bytes> ReadFileBytes(const std::string& path) {
  std::ifstream in(FilePath(path), std::ios::binary);
  if (!in) return Result<Bytes>::Fail("cannot open " + path);
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Result<Bytes>::Fail("cannot read " + path);
  return Result<Bytes>::Ok(std::move(bytes));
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
