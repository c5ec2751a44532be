/*
 * Feeds a C file to the istream interface in blocks of up to 64 KiB, turning a read error into
 * badbit.
 */
#include "tools/trace/input_file.h"

namespace vorn::trace {

InputFile::InputFile() : std::istream(nullptr) {
  rdbuf(&buffer_);
  buffer_.file = stdin;
}

InputFile::InputFile(const std::string& path) : std::istream(nullptr) {
  // Setting the buffer also clears the stream's state, so badbit for a failed open has to be set
  // after this.
  rdbuf(&buffer_);
  buffer_.file = std::fopen(path.c_str(), "rb");
  owned_ = buffer_.file != nullptr;
  if (!owned_) setstate(badbit);
}

InputFile::~InputFile() {
  if (owned_) std::fclose(buffer_.file);
}

InputFile::Buffer::int_type InputFile::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const size_t read = std::fread(data_.data(), 1, data_.size(), file);
  if (read == 0) {
    // Bytes that arrive before an error are handed out first; the error is looked at when a read
    // yields nothing.
    if (std::ferror(file)) owner_.setstate(badbit);
    return traits_type::eof();
  }
  setg(data_.data(), data_.data(), data_.data() + read);
  return traits_type::to_int_type(*gptr());
}

}  // namespace vorn::trace
