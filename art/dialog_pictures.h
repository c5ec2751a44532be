// The dialogs' photographs, drawn at any scale: the About dialog's banner
// (Im_Foto, 252 x 84 window pixels) and the start window's small picture of
// the handheld (Im_Piccina, 209 x 113).
//
// Sources, laid out as under assets/src (the picture folder's vector/ holds
// the same, art/vector_pictures.h): banner/Im_Foto.svg for the banner; for
// the small picture the face (art/face.h) with every button released and a
// moment of play lit on its screen, read from the segment bitmaps
// (<name>.bmp) of a picture folder, shrunk onto a softly lit table with its
// shadow beneath. Each comes with a photo finish of its own. At scale 1 each
// is exactly the art of its picture file (the generator writes the files
// with these); at another scale the same scene at that many device pixels a
// window pixel (round(size * scale)), every edge and the face's detail drawn
// at that scale, not a scaled picture.
//
// DialogPictureAt is the program's way to them: the picture file `name`
// ("Im_Foto" or "Im_Piccina") of `picture_folder` at `scale`, drawn from the
// folder's drawings, while the picture the program loaded from that file
// (`loaded`) still has the fingerprint the generator wrote for it
// (art/picture_fingerprint.h). It fails, and the caller keeps the loaded
// picture, for a picture file replaced by the user, a missing or unreadable
// drawing, or a build that reads no drawing.
#pragma once

#include <QImage>
#include <QSize>
#include <string>

#include "art/face.h"
#include "platform/picture.h"
#include "platform/result.h"

namespace vorn::art {

inline constexpr QSize kBannerSize(252, 84);
inline constexpr QSize kSmallHandheldSize(209, 113);

Result<QImage> RenderBanner(const std::string& sources, double scale);

// The face of a finished FaceArt at scale 1 (FinishFace), its buttons
// released and the moment of play lit from the bitmaps in `segments`.
Result<QImage> PlayingFace(const FaceArt& finished_face, const std::string& segments);
// That face as the small picture, at `scale`.
QImage SmallHandheld(const QImage& playing_face, double scale);

Result<QImage> DialogPictureAt(const std::string& picture_folder, const std::string& name, const Picture& loaded,
                               double scale);

}  // namespace vorn::art
