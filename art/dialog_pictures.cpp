#include "art/dialog_pictures.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <map>
#include <utility>

#include "art/photo_finish.h"
#include "art/picture_fingerprint.h"
#include "art/svg_raster.h"
#include "art/vector_pictures.h"
#include "codecs/picture_file.h"
#include "display/catalogue.h"

namespace vorn::art {

namespace {

QSize Scaled(QSize size, double scale) {
  return QSize(int(std::lround(size.width() * scale)), int(std::lround(size.height() * scale)));
}

// A moment of play shown on the small picture: the wolf catching at the
// upper left, eggs on every ramp and the score 27.
struct LitSegment {
  const char* picture;
  const char* place;  // the control whose place it takes
};
constexpr LitSegment kPlayMoment[] = {
    {"Im_WolfW", "Im_WolfW"},       {"Im_PosNW", "Im_PosNW"},       {"Im_EnemyNW4", "Im_EnemyNW4"},
    {"Im_EnemyNE2", "Im_EnemyNE2"}, {"Im_EnemySW1", "Im_EnemySW1"}, {"Im_EnemySW3", "Im_EnemySW3"},
    {"Im_EnemySE4", "Im_EnemySE4"}, {"Im_GameA", "Im_GameA"},       {"Im_Num2", "Im_NumPos3"},
    {"Im_Num7", "Im_NumPos4"},
};

}  // namespace

Result<QImage> RenderBanner(const std::string& sources, double scale) {
  const QSize size = Scaled(kBannerSize, scale);
  Result<QImage> drawn = RenderSvg(sources + "/banner/Im_Foto.svg", QRectF(QPointF(0, 0), kBannerSize), size);
  if (!drawn.ok()) return drawn;
  QImage banner(size, QImage::Format_RGB32);
  banner.fill(Qt::black);
  {
    QPainter painter(&banner);
    painter.drawImage(0, 0, drawn.value());
  }
  ApplyPhotoFinish(banner, Finish{11, 2.5, 0.12});
  return Result<QImage>::Ok(banner);
}

Result<QImage> PlayingFace(const FaceArt& finished_face, const std::string& segments) {
  // Every button released: the buttons laid back over the face.
  QImage lit = finished_face.pressed.copy();
  {
    QPainter painter(&lit);
    for (const FaceButton& b : finished_face.buttons) {
      const ControlSpec& c = kCatalogue[b.control];
      painter.drawImage(c.left, c.top, b.released);
    }
  }
  lit = lit.convertToFormat(QImage::Format_RGB32);
  // The segments' ink, white left out as on the real screen.
  for (const LitSegment& s : kPlayMoment) {
    Result<Picture> picture = LoadPictureFile(segments + "/" + s.picture + ".bmp");
    if (!picture.ok()) return Result<QImage>::Fail(picture.error());
    const ControlSpec& place = kCatalogue[CatalogueIndex(s.place)];
    const Picture& p = picture.value();
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x)
        if (p.Pixel(x, y) != 0xFFFFFFFFu) lit.setPixel(place.left + x, place.top + y, p.Pixel(x, y));
  }
  return Result<QImage>::Ok(lit);
}

QImage SmallHandheld(const QImage& playing_face, double scale) {
  QImage small(Scaled(kSmallHandheldSize, scale), QImage::Format_RGB32);
  QPainter painter(&small);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  QRadialGradient table(QPointF(small.width() * 0.45, small.height() * 0.35), small.width() * 0.8);
  table.setColorAt(0, QColor(236, 234, 228));
  table.setColorAt(1, QColor(176, 174, 168));
  painter.fillRect(small.rect(), table);
  const QImage scaled = playing_face.scaled(
      QSize(small.width() - int(std::lround(16 * scale)), small.height() - int(std::lround(12 * scale))),
      Qt::KeepAspectRatio, Qt::SmoothTransformation);
  const QPoint at((small.width() - scaled.width()) / 2,
                  (small.height() - scaled.height()) / 2 - int(std::lround(scale)));
  for (int k = 4; k >= 1; --k) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 38, 34, 22));
    painter.drawRoundedRect(QRectF(at.x() + (1 - k * 0.5) * scale, at.y() + (2 - k * 0.5) * scale,
                                   scaled.width() + k * scale, scaled.height() + k * scale),
                            8 * scale, 8 * scale);
  }
  painter.drawImage(at, scaled);
  painter.end();
  ApplyPhotoFinish(small, Finish{7, 2.0, 0.08});
  return small;
}

Result<QImage> DialogPictureAt(const std::string& picture_folder, const std::string& name, const Picture& loaded,
                               double scale) {
  const std::string drawings = picture_folder + "/" + kVectorFolder;
  const std::map<std::string, std::string> written = WrittenFingerprints(drawings + "/" + kFingerprintsFile);
  const auto fingerprint = written.find(name);
  if (loaded.Empty() || fingerprint == written.end() || fingerprint->second != Fingerprint(loaded)) {
    return Result<QImage>::Fail(name + ": not drawn from its drawing (none, or the picture file replaced)");
  }
  if (name == "Im_Foto") return RenderBanner(drawings, scale);
  if (name != "Im_Piccina") return Result<QImage>::Fail(name + ": no drawing of that name");
  Result<FaceArt> rendered = RenderFace(drawings, 1);
  if (!rendered.ok()) return Result<QImage>::Fail(rendered.error());
  FaceArt face = std::move(rendered).value();
  FinishFace(face);
  Result<QImage> playing = PlayingFace(face, picture_folder);
  if (!playing.ok()) return playing;
  return Result<QImage>::Ok(SmallHandheld(playing.value(), scale));
}

}  // namespace vorn::art
