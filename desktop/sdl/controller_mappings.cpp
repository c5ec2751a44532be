/*
 * Picks one controller's lines out of a mapping file's text. Take loosens the GUID asked for,
 * notes it in taken_ and scans the kept text; LineGuid parses the start of a line, and Loose makes
 * both GUIDs comparable.
 */
#include "desktop/sdl/controller_mappings.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace vorn {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The GUID as SDL matches it loosely: without the name's checksum and the
// version.
ControllerMappings::Guid Loose(ControllerMappings::Guid guid) {
  for (size_t i : {2, 3, 12, 13}) guid[i] = 0;
  return guid;
}

// The GUID a line starts with, followed by a comma.
std::optional<ControllerMappings::Guid> LineGuid(std::string_view line) {
  ControllerMappings::Guid guid{};
  // The line must be longer than 32 characters, so reading the comma at position 32 stays inside
  // it.
  if (line.size() <= 2 * guid.size() || line[2 * guid.size()] != ',') return std::nullopt;
  for (size_t i = 0; i < guid.size(); ++i) {
    const int high = HexDigit(line[2 * i]), low = HexDigit(line[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit is the high half: "a5" gives 10 * 16 + 5 = 165.
    guid[i] = uint8_t(high * 16 + low);
  }
  return guid;
}

}  // namespace

std::string ControllerMappings::Take(const Guid& guid) {
  const Guid wanted = Loose(guid);
  if (std::find(taken_.begin(), taken_.end(), wanted) != taken_.end()) return "";
  // Noted before the scan, so a controller without lines is not searched for twice either.
  taken_.push_back(wanted);
  const std::string_view all(reinterpret_cast<const char*>(text_.data()), text_.size());
  std::string lines;
  for (size_t start = 0; start < all.size();) {
    // A last line without a newline ends at the text's size, since find gives npos there.
    const size_t end = std::min(all.find('\n', start), all.size());
    std::string_view line = all.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::optional<Guid> line_guid = LineGuid(line);
    if (!line_guid || Loose(*line_guid) != wanted) continue;
    lines.append(line);
    lines.push_back('\n');
  }
  return lines;
}

}  // namespace vorn
