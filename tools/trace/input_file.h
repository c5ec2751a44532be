// InputFile: an input stream over a C file (a path opened for reading, or
// standard input) that turns bad when a read fails.
//
// The standard streams over files cannot be trusted to say so: the C++
// library of the WebAssembly build takes a failed read (a folder, a pipe
// read at a position) for the end of the file, and std::cin for a failed
// read of standard input. Here every failed read sets badbit, in every
// build alike, so that a script that could not be read is never played as
// a shorter one. The stream reads the file through a buffer of its own;
// it owns a file it opened and closes it, never standard input.
#pragma once

#include <cstdio>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

namespace vorn::trace {

class InputFile : public std::istream {
 public:
  // Reads standard input.
  InputFile();
  // Opens `path` for reading; a file that cannot be opened leaves the stream
  // bad at once.
  explicit InputFile(const std::string& path);
  ~InputFile() override;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(InputFile& owner) : owner_(owner) {}
    std::FILE* file = nullptr;

   protected:
    int_type underflow() override;

   private:
    InputFile& owner_;
    std::vector<char> data_ = std::vector<char>(1 << 16);
  };

  Buffer buffer_{*this};
  bool owned_ = false;
};

}  // namespace vorn::trace
