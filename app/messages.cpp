#include "app/messages.h"

namespace vorn {

std::string CannotOpenText(std::string_view path, OpenResult result) {
  const char* why = result == OpenResult::NotFound ? "the file was not found." : "there is no program to open it with.";
  return "Cannot open '" + std::string(path) + "': " + why;
}

}  // namespace vorn
