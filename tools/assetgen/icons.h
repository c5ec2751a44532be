// The program's icon in the PNG sizes of the desktop's icon theme.
//
// WriteIconPngs renders the whole SVG drawing `drawing` (its own viewBox,
// square) at each of `sizes` into <folder>/<N>x<N>/apps/<name>.png, the
// layout of the hicolor icon theme, making the folders it needs. The same
// drawing always gives byte-identical files. Fails on a drawing that cannot
// be read, a size that is not positive, or a file that cannot be written.
//
// WriteIconFile renders it at each of `sizes` (1 to 256) into one Windows
// icon file, each size stored as a PNG image, as Windows has read them since
// Vista; the same drawing always gives the same bytes. Fails as above, and
// on a size above 256.
#pragma once

#include <string>
#include <vector>

#include "platform/result.h"

namespace vorn::assetgen {

Result<bool> WriteIconPngs(const std::string& drawing, const std::string& folder, const std::string& name,
                           const std::vector<int>& sizes);
Result<bool> WriteIconFile(const std::string& drawing, const std::string& file, const std::vector<int>& sizes);

}  // namespace vorn::assetgen
