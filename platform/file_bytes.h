// Whole-file reading and writing as byte blocks, for the picture and sound
// codecs, the asset generator and the maker of the page's segment sheet.
//
// ReadFileBytes returns the file's bytes or an error naming the path.
// WriteFileBytes replaces the file with the given bytes; on failure the file
// may be missing or partly written and the result says why.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/result.h"

namespace vorn {

using Bytes = std::vector<uint8_t>;

Result<Bytes> ReadFileBytes(const std::string& path);
Result<bool> WriteFileBytes(const std::string& path, const Bytes& bytes);

}  // namespace vorn
