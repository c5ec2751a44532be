// The program's generated pictures, loaded from a picture folder the way the
// program loads them at start-up: a control whose file cannot be read gets no
// picture, and the reason is printed.
#pragma once

#include <string>

#include "display/main_controls.h"

namespace vorn::bench {

PictureProvider RunPictures(const std::string& folder);

}  // namespace vorn::bench
