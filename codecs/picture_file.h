// Loading a picture file of either kind the program uses.
//
// LoadPictureFile reads the file and decodes it by its content, not its
// name: "BM" at the start means a BMP (codecs/bmp.h), FF D8 a JPEG
// (codecs/jpeg.h). A missing or unreadable file, one that is no regular file
// or larger than kMaxPictureBytes (ReadFileBytes, platform/file_bytes.h), an
// unknown format or a decoding error gives an error result naming the path. The picture's Source
// is the file's name without its folder.
#pragma once

#include <string>

#include "platform/picture.h"
#include "platform/result.h"

namespace vorn {

Result<Picture> LoadPictureFile(const std::string& path);

}  // namespace vorn
