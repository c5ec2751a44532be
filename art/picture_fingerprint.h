// The fingerprint of a picture: a short text that changes with any change
// of its kind, size or pixels. The generator writes the fingerprint of each
// picture file it makes beside the drawings it made it from; the program
// draws a picture from its drawing at other scales only while the picture
// it loaded still has that fingerprint (a picture file replaced by the user
// is scaled as it is instead).
//
// WrittenFingerprints reads such a file of fingerprints: one line
// "<picture name> <fingerprint>" each, by name; empty when the file cannot
// be read (ReadFileBytes, at most kMaxDrawingBytes).
#pragma once

#include <map>
#include <string>

#include "platform/picture.h"

namespace vorn::art {

std::string Fingerprint(const Picture& picture);
std::map<std::string, std::string> WrittenFingerprints(const std::string& path);

}  // namespace vorn::art
