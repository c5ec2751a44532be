#include "tools/assetgen/photos.h"

#include "art/dialog_pictures.h"
#include "art/face.h"
#include "art/qt_picture.h"
#include "display/catalogue.h"
#include "tools/assetgen/write_picture.h"

namespace vorn::assetgen {
namespace {

constexpr int kFaceQuality = 92;
constexpr int kButtonQuality = 95;

Result<bool> WriteJpeg(const QImage& image, const std::string& path, int quality) {
  return WritePicture(art::ToPicture(image, PictureKind::Photo), path, quality);
}

}  // namespace

Result<bool> WritePhotoPictures(const std::string& sources, const std::string& folder) {
  Result<art::FaceArt> rendered = art::RenderFace(sources, 1);
  if (!rendered.ok()) return Result<bool>::Fail(rendered.error());
  art::FaceArt face = std::move(rendered).value();
  art::FinishFace(face);
  Result<bool> base = WriteJpeg(face.pressed, folder + "/Im_Base.jpg", kFaceQuality);
  if (!base.ok()) return base;
  for (const art::FaceButton& b : face.buttons) {
    Result<bool> written =
        WriteJpeg(b.released, folder + "/" + std::string(kCatalogue[b.control].name) + ".jpg", kButtonQuality);
    if (!written.ok()) return written;
  }
  Result<QImage> playing = art::PlayingFace(face, folder);
  if (!playing.ok()) return Result<bool>::Fail(playing.error());
  Result<bool> piccina = WriteJpeg(art::SmallHandheld(playing.value(), 1), folder + "/Im_Piccina.jpg", kFaceQuality);
  if (!piccina.ok()) return piccina;
  Result<QImage> banner = art::RenderBanner(sources, 1);
  if (!banner.ok()) return Result<bool>::Fail(banner.error());
  return WriteJpeg(banner.value(), folder + "/Im_Foto.jpg", kFaceQuality);
}

}  // namespace vorn::assetgen
