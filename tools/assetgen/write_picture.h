// Writing a picture to a file in the format its kind calls for: Photo
// pictures as JPEG at the given quality, Bitmap1 and Bitmap8 pictures as
// BMP of that depth. The result tells why it failed.
#pragma once

#include <string>

#include "platform/picture.h"
#include "platform/result.h"

namespace vorn::assetgen {

Result<bool> WritePicture(const Picture& picture, const std::string& path, int jpeg_quality = 92);

}  // namespace vorn::assetgen
