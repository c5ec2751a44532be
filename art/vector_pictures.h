// The main window's pictures at an output scale, drawn from their vector
// sources.
//
// `picture_folder` is the folder the program loads its picture files from;
// its vector/ folder holds the drawings the generator made them from
// (face/*.svg, segments/<name>.svg, as under assets/src) and the file
// `fingerprints`, one line "<control name> <fingerprint>" per picture file
// (art/picture_fingerprint.h). For every control with a picture file of its
// own, PicturesAtScale gives its picture at `scale`, as it stands at its
// control's DeviceRect: drawn from the drawings when they are there and the
// picture the control holds still has its fingerprint; otherwise (no
// drawing, a drawing that cannot be read, a picture file replaced) the
// control's picture scaled smoothly. Controls without a picture are left
// out. It never fails; the face and the segments are drawn side by side,
// on the calling thread and the threads of Qt's global pool (however few
// the pool has).
#pragma once

#include <string>
#include <vector>

#include "display/main_controls.h"
#include "render/picture_cache.h"

namespace vorn::art {

// The folder of the drawings and the name of the fingerprints file in it.
inline constexpr const char* kVectorFolder = "vector";
inline constexpr const char* kFingerprintsFile = "fingerprints";

std::vector<ScaledPicture> PicturesAtScale(const std::string& picture_folder, double scale,
                                           const MainControls& controls);

}  // namespace vorn::art
