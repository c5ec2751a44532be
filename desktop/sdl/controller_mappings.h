// ControllerMappings: the lines of a controller mapping file (SDL's
// gamecontrollerdb.txt format), kept by the controller each is for, so that
// SDL is handed only those of the controllers that are connected.
//
// SDL adds a mapping by looking through every mapping it holds, so a whole
// file of n lines costs it n * n / 2 comparisons: 10 000 lines take a
// second and a half, 100 000 minutes. Here nothing is done with the file
// until a controller connects; then Take looks through it once, in a single
// pass, and gives the lines of that controller, a few at most.
//
// A line is for the controller whose GUID (32 hexadecimal digits) it starts
// with, up to its first comma. SDL matches a mapping to a controller without
// two parts of the GUID: the checksum of the controller's name (its bytes 2
// and 3) and, failing an exact match, its version (bytes 12 and 13). Lines
// are kept without those two, so every line SDL could apply to a controller
// is among its lines, and SDL's own loader still decides which apply (the
// platform field, the syntax). A line that starts with no GUID (a comment, a
// blank line, anything else) is dropped, as are lines in the form GUIDs had
// before SDL 2.0.5, which SDL still turns into today's on Windows and macOS
// (their digits stand elsewhere, so they match no controller). Plain data:
// no SDL, no files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vorn {

class ControllerMappings {
 public:
  using Guid = std::array<uint8_t, 16>;

  // The mapping lines of `text`, a whole file's bytes, which the object
  // keeps; none by default.
  explicit ControllerMappings(std::vector<uint8_t> text = {}) : text_(std::move(text)) {}

  // The lines for the controller of `guid`, in the file's order, each ending
  // in a newline; "" when there are none. They are given once: a second
  // call for the same controller gives "".
  std::string Take(const Guid& guid);

 private:
  std::vector<uint8_t> text_;
  std::vector<Guid> taken_;  // as matched loosely
};

}  // namespace vorn
