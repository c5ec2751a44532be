#include "tools/assetgen/photos.h"

#include <QPainter>
#include <QRadialGradient>

#include "art/face.h"
#include "art/photo_finish.h"
#include "art/qt_picture.h"
#include "art/svg_raster.h"
#include "codecs/picture_file.h"
#include "display/catalogue.h"
#include "tools/assetgen/write_picture.h"

namespace vorn::assetgen {
namespace {

using art::ApplyPhotoFinish;
using art::Finish;

constexpr int kFaceQuality = 92;
constexpr int kButtonQuality = 95;
const QSize kPiccinaSize(209, 113);
const QSize kFotoSize(252, 84);

Result<bool> WriteJpeg(const QImage& image, const std::string& path, int quality) {
  return WritePicture(art::ToPicture(image, PictureKind::Photo), path, quality);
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

// Paints the segments of kPlayMoment, read back from the written bitmaps in
// `folder`, over the scene, white left out as on the real screen.
Result<QImage> WithPlayMoment(const QImage& scene, const std::string& folder) {
  QImage lit = scene.convertToFormat(QImage::Format_RGB32);
  for (const LitSegment& s : kPlayMoment) {
    Result<Picture> picture = LoadPictureFile(folder + "/" + s.picture + ".bmp");
    if (!picture.ok()) return Result<QImage>::Fail(picture.error());
    const ControlSpec& place = kCatalogue[CatalogueIndex(s.place)];
    const Picture& p = picture.value();
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x)
        if (p.Pixel(x, y) != 0xFFFFFFFFu) lit.setPixel(place.left + x, place.top + y, p.Pixel(x, y));
  }
  return Result<QImage>::Ok(lit);
}

// The handheld shrunk onto a softly lit table, with its shadow beneath.
QImage SmallHandheld(const QImage& face) {
  QImage small(kPiccinaSize, QImage::Format_RGB32);
  QPainter painter(&small);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  QRadialGradient table(QPointF(small.width() * 0.45, small.height() * 0.35), small.width() * 0.8);
  table.setColorAt(0, QColor(236, 234, 228));
  table.setColorAt(1, QColor(176, 174, 168));
  painter.fillRect(small.rect(), table);
  const QImage scaled =
      face.scaled(QSize(small.width() - 16, small.height() - 12), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  const QPoint at((small.width() - scaled.width()) / 2, (small.height() - scaled.height()) / 2 - 1);
  for (int k = 4; k >= 1; --k) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 38, 34, 22));
    painter.drawRoundedRect(QRectF(at.x() + 1 - k * 0.5, at.y() + 2 - k * 0.5, scaled.width() + k, scaled.height() + k),
                            8, 8);
  }
  painter.drawImage(at, scaled);
  painter.end();
  ApplyPhotoFinish(small, Finish{7, 2.0, 0.08});
  return small;
}

// The face with every button released: the buttons laid back over the face.
QImage Released(const art::FaceArt& face) {
  QImage released = face.pressed.copy();
  QPainter painter(&released);
  for (const art::FaceButton& b : face.buttons) {
    const ControlSpec& c = kCatalogue[b.control];
    painter.drawImage(c.left, c.top, b.released);
  }
  return released;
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
  Result<QImage> playing = WithPlayMoment(Released(face), folder);
  if (!playing.ok()) return Result<bool>::Fail(playing.error());
  Result<bool> piccina = WriteJpeg(SmallHandheld(playing.value()), folder + "/Im_Piccina.jpg", kFaceQuality);
  if (!piccina.ok()) return piccina;

  Result<QImage> banner = art::RenderSvg(sources + "/banner/Im_Foto.svg", QRectF(QPointF(0, 0), kFotoSize), kFotoSize);
  if (!banner.ok()) return Result<bool>::Fail(banner.error());
  QImage foto(kFotoSize, QImage::Format_RGB32);
  foto.fill(Qt::black);
  {
    QPainter painter(&foto);
    painter.drawImage(0, 0, banner.value());
  }
  ApplyPhotoFinish(foto, Finish{11, 2.5, 0.12});
  return WriteJpeg(foto, folder + "/Im_Foto.jpg", kFaceQuality);
}

}  // namespace vorn::assetgen
