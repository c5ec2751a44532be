// Whole-file reading and writing as byte blocks, for the picture and sound
// codecs, the asset generator and the maker of the page's segment sheet.
//
// ReadFileBytes returns the file's bytes or an error naming the path.
// WriteFileBytes replaces the file with the given bytes; on failure the file
// may be missing or partly written and the result says why.
//
// Paths are UTF-8 throughout the program (as Qt's QString::toStdString and
// SDL give them). FilePath turns one into a path of the system's: the same
// bytes on Linux, UTF-16 on Windows, where a narrow path would be read in
// the system's ANSI code page and miss every folder with a non-ASCII name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/result.h"

namespace vorn {

using Bytes = std::vector<uint8_t>;

std::filesystem::path FilePath(const std::string& utf8);

Result<Bytes> ReadFileBytes(const std::string& path);
Result<bool> WriteFileBytes(const std::string& path, const Bytes& bytes);

}  // namespace vorn
