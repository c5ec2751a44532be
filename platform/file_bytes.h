// Whole-file reading and writing as byte blocks, for the picture and sound
// codecs, the drawings, the controller mappings, the settings store, the
// replays, the asset generator and the maker of the page's segment sheet.
//
// ReadFileBytes returns the bytes of a regular file (or of a link to one) of
// at most `max_bytes`, or an error naming the path and saying why: missing or
// unreadable, not a file at all (a folder, a device such as /dev/zero, a
// pipe, a socket), or larger than `max_bytes`. It never waits: a pipe is
// refused without being opened for reading, and a file swapped for one
// between the look and the opening is opened without waiting for a writer
// and refused. The size is looked at before anything is read, so a file of
// gigabytes costs no memory, and a file that grows while it is read is cut
// off and refused past `max_bytes`. The kMax*Bytes below are the limits of
// the kinds of file the program reads (the settings file's and a replay's
// stand beside their stores): each far beyond the largest real file of its
// kind, and small enough to hold in memory at once.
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

inline constexpr uintmax_t kMebibyte = uintmax_t(1) << 20;
// A wave sample (SOUND/*.wav): the longest cue lasts seconds.
inline constexpr uintmax_t kMaxSampleBytes = 16 * kMebibyte;
// A picture file (pictures/*.bmp, *.jpg), and the program's icons.
inline constexpr uintmax_t kMaxPictureBytes = 64 * kMebibyte;
// An SVG drawing (pictures/vector/), and the list of fingerprints beside them.
inline constexpr uintmax_t kMaxDrawingBytes = 16 * kMebibyte;
// The user's controller mappings (gamecontrollerdb.txt): SDL's whole
// community database is under a megabyte.
inline constexpr uintmax_t kMaxMappingBytes = 32 * kMebibyte;

std::filesystem::path FilePath(const std::string& utf8);

Result<Bytes> ReadFileBytes(const std::string& path, uintmax_t max_bytes);
Result<bool> WriteFileBytes(const std::string& path, const Bytes& bytes);

}  // namespace vorn
