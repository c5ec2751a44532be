#include "art/vector_pictures.h"

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

#include "art/face.h"
#include "art/picture_fingerprint.h"
#include "art/segment_picture.h"
#include "art/smooth_scale.h"
#include "render/device_rect.h"

namespace vorn::art {

namespace {

class PictureSet {
 public:
  PictureSet(const std::string& picture_folder, double scale, const MainControls& controls)
      : drawings_(picture_folder + "/" + kVectorFolder), scale_(scale), controls_(controls) {
    const std::map<std::string, std::string> fingerprints = WrittenFingerprints(drawings_ + "/" + kFingerprintsFile);
    for (size_t i = 0; i < kControlCount; ++i) {
      const auto it = fingerprints.find(std::string(kCatalogue[i].name));
      const Picture& picture = controls_[ControlId(i)].GetPicture();
      drawable_[i] = it != fingerprints.end() && !picture.Empty() && it->second == Fingerprint(picture);
    }
  }

  // The segments are drawn on a thread of the pool, the face here (its own
  // parts shared out among the cores as well).
  std::vector<ScaledPicture> Make() {
    QFuture<std::vector<ScaledPicture>> segments = QtConcurrent::run([this] { return Segments(); });
    std::vector<ScaledPicture> pictures = Face();
    for (ScaledPicture& p : segments.result()) pictures.push_back(std::move(p));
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

  // The controls whose picture file is of one of `kinds`, with a picture.
  std::vector<ControlId> ControlsWith(std::initializer_list<PictureFile> kinds) const {
    std::vector<ControlId> ids;
    for (size_t i = 0; i < kControlCount; ++i) {
      const bool of_kind = std::find(kinds.begin(), kinds.end(), kCatalogue[i].picture) != kinds.end();
      if (of_kind && !controls_[ControlId(i)].GetPicture().Empty()) ids.push_back(ControlId(i));
    }
    return ids;
  }

  std::vector<ScaledPicture> Face() const {
    const std::vector<ControlId> photos = ControlsWith({PictureFile::Jpeg});
    std::optional<FaceArt> art;
    if (std::any_of(photos.begin(), photos.end(), [this](ControlId id) { return Drawable(id); })) {
      if (Result<FaceArt> drawn = RenderFace(drawings_, scale_); drawn.ok()) art = std::move(drawn).value();
    }
    std::vector<ScaledPicture> pictures;
    for (ControlId id : photos) {
      const Picture& original = controls_[id].GetPicture();
      std::optional<Picture> drawn;
      if (art && Drawable(id)) drawn = Finished(*art, id, original.Source());
      pictures.push_back(drawn ? ScaledPicture{original, std::move(*drawn)} : Smooth(id));
    }
    return pictures;
  }

  // The picture of `id` in the face's art, with its finish.
  static std::optional<Picture> Finished(const FaceArt& art, ControlId id, const std::string& source) {
    const auto finished = [&](const QImage& image, QPoint place) {
      return Picture(image.width(), image.height(), PictureKind::Photo, art.finish.Finished(image, place), source);
    };
    if (id == Im_Base) return finished(art.pressed, QPoint());
    for (const FaceButton& button : art.buttons) {
      if (button.control == id) return finished(button.released, button.place);
    }
    return std::nullopt;
  }

  std::vector<ScaledPicture> Segments() const {
    std::vector<ScaledPicture> pictures;
    for (ControlId id : ControlsWith({PictureFile::Bitmap1, PictureFile::Bitmap8})) {
      const ControlSpec& c = kCatalogue[id];
      if (Drawable(id)) {
        Result<Picture> drawn = RenderSegment(drawings_ + "/segments/" + std::string(c.name) + ".svg", c, scale_);
        if (drawn.ok()) {
          pictures.push_back(ScaledPicture{controls_[id].GetPicture(), std::move(drawn).value()});
          continue;
        }
      }
      pictures.push_back(Smooth(id));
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
