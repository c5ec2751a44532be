// The drawings the program draws its main window's pictures and the
// dialogs' photographs from at other scales (art/vector_pictures.h,
// art/dialog_pictures.h).
//
// Copies into <folder>/vector the face drawings (face/plate.svg,
// face/scenery.svg, face/buttons.svg) and the drawing of every segment and
// glyph control (segments/<name>.svg) and the About dialog's banner
// (banner/Im_Foto.svg), and writes <folder>/vector/fingerprints: one line
// per picture file of the main window's controls and of the dialogs'
// photographs (Im_Foto, Im_Piccina) already written into <folder>, its
// name and the fingerprint of the picture as the program loads it. Fails on the first file that cannot
// be copied, read or written.
#pragma once

#include <string>

#include "platform/result.h"

namespace vorn::assetgen {

Result<bool> WriteVectorSources(const std::string& sources, const std::string& folder);

}  // namespace vorn::assetgen
