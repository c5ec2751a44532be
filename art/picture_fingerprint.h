// The fingerprint of a picture: a short text that changes with any change
// of its kind, size or pixels. The generator writes the fingerprint of each
// picture file it makes beside the drawings it made it from; the program
// draws a picture from its drawing at other scales only while the picture
// it loaded still has that fingerprint (a picture file replaced by the user
// is scaled as it is instead).
#pragma once

#include <string>

#include "platform/picture.h"

namespace vorn::art {

std::string Fingerprint(const Picture& picture);

}  // namespace vorn::art
