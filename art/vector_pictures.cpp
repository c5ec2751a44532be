#include "art/vector_pictures.h"

#include <QtConcurrent/QtConcurrentRun>
#include <array>
#include <fstream>
#include <map>
#include <utility>

#include "art/face.h"
#include "art/picture_fingerprint.h"
#include "art/qt_picture.h"
#include "art/segment_picture.h"
#include "art/smooth_scale.h"
#include "platform/device_rect.h"

namespace vorn::art {

namespace {

std::map<std::string, std::string> ReadFingerprints(const std::string& path) {
  std::map<std::string, std::string> fingerprints;
  std::ifstream file(path);
  std::string name, fingerprint;
  while (file >> name >> fingerprint) fingerprints[name] = fingerprint;
  return fingerprints;
}

class PictureSet {
 public:
  PictureSet(const std::string& picture_folder, double scale, const MainControls& controls)
      : drawings_(picture_folder + "/" + kVectorFolder), scale_(scale), controls_(controls) {
    const std::map<std::string, std::string> fingerprints = ReadFingerprints(drawings_ + "/" + kFingerprintsFile);
    for (size_t i = 0; i < kControlCount; ++i) {
      const auto it = fingerprints.find(std::string(kCatalogue[i].name));
      const Picture& picture = controls_[ControlId(i)].GetPicture();
      drawable_[i] = it != fingerprints.end() && !picture.Empty() && it->second == Fingerprint(picture);
    }
  }

  std::vector<ScaledPicture> Make() {
    QFuture<std::vector<ScaledPicture>> face = QtConcurrent::run([this] { return Face(); });
    std::vector<ScaledPicture> pictures = Segments();
    for (ScaledPicture& p : face.result()) pictures.push_back(std::move(p));
    return pictures;
  }

 private:
  // Whether the picture a control holds may be drawn from its drawing.
  bool Drawable(ControlId id) const { return drawable_[id]; }

  ScaledPicture Smooth(ControlId id) const {
    const ControlSpec& c = kCatalogue[id];
    const Rect place = DeviceRect(Rect{c.left, c.top, c.left + c.width, c.top + c.height}, scale_);
    const Picture& original = controls_[id].GetPicture();
    return ScaledPicture{original, SmoothScaled(original, place.Width(), place.Height())};
  }

  std::vector<ScaledPicture> Face() const {
    std::vector<ScaledPicture> pictures;
    std::vector<ControlId> photos;
    bool any_drawable = false;
    for (size_t i = 0; i < kControlCount; ++i) {
      if (kCatalogue[i].picture != PictureFile::Jpeg || controls_[ControlId(i)].GetPicture().Empty()) continue;
      photos.push_back(ControlId(i));
      any_drawable = any_drawable || Drawable(ControlId(i));
    }
    Result<FaceArt> art = any_drawable ? RenderFace(drawings_, scale_) : Result<FaceArt>::Fail("");
    for (ControlId id : photos) {
      if (!art.ok() || !Drawable(id)) {
        pictures.push_back(Smooth(id));
        continue;
      }
      const Picture& original = controls_[id].GetPicture();
      if (id == Im_Base) {
        pictures.push_back(ScaledPicture{original, ToPicture(art.value().pressed, PictureKind::Photo, original.Source())});
        continue;
      }
      for (const FaceButton& button : art.value().buttons) {
        if (button.control == id) pictures.push_back(ScaledPicture{original, ToPicture(button.released, PictureKind::Photo, original.Source())});
      }
    }
    return pictures;
  }

  std::vector<ScaledPicture> Segments() const {
    std::vector<ScaledPicture> pictures;
    for (size_t i = 0; i < kControlCount; ++i) {
      const ControlSpec& c = kCatalogue[i];
      const ControlId id = ControlId(i);
      if ((c.picture != PictureFile::Bitmap1 && c.picture != PictureFile::Bitmap8) ||
          controls_[id].GetPicture().Empty()) {
        continue;
      }
      Result<Picture> drawn = Drawable(id) ? RenderSegment(drawings_ + "/segments/" + std::string(c.name) + ".svg", c,
                                                           scale_)
                                           : Result<Picture>::Fail("");
      pictures.push_back(drawn.ok() ? ScaledPicture{controls_[id].GetPicture(), std::move(drawn).value()}
                                    : Smooth(id));
    }
    return pictures;
  }

  const std::string drawings_;
  const double scale_;
  const MainControls& controls_;
  std::array<bool, kControlCount> drawable_{};
};

}  // namespace

std::vector<ScaledPicture> PicturesAtScale(const std::string& picture_folder, double scale,
                                           const MainControls& controls) {
  return PictureSet(picture_folder, scale, controls).Make();
}

}  // namespace vorn::art
