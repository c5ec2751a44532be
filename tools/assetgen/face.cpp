#include "tools/assetgen/face.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "display/catalogue.h"
#include "tools/assetgen/photo_finish.h"
#include "tools/assetgen/svg_raster.h"

namespace vorn::assetgen {
namespace {

constexpr int kWidth = 654;
constexpr int kHeight = 392;
constexpr double kPressedLight = 0.70;

std::vector<QRect> ButtonRects() {
  std::vector<QRect> rects;
  for (const ControlSpec& c : kCatalogue) {
    if (c.picture == PictureFile::Jpeg && c.name != "Im_Base") rects.emplace_back(c.left, c.top, c.width, c.height);
  }
  return rects;
}

bool InsideButtons(const QImage& layer, const std::vector<QRect>& rects) {
  for (int y = 0; y < layer.height(); ++y) {
    for (int x = 0; x < layer.width(); ++x) {
      if (qAlpha(layer.pixel(x, y)) == 0) continue;
      const bool inside = std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return r.contains(x, y); });
      if (!inside) return false;
    }
  }
  return true;
}

// A soft copy of the layer's outline: its alpha, box-blurred three times.
QImage Shadow(const QImage& layer, int radius, double opacity) {
  const int w = layer.width(), h = layer.height();
  std::vector<double> a(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) a[size_t(y * w + x)] = qAlpha(layer.pixel(x, y)) / 255.0;
  std::vector<double> tmp(a.size());
  for (int pass = 0; pass < 6; ++pass) {
    const bool horizontal = pass % 2 == 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        double sum = 0;
        for (int k = -radius; k <= radius; ++k) {
          const int sx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
          const int sy = horizontal ? y : std::clamp(y + k, 0, h - 1);
          sum += a[size_t(sy * w + sx)];
        }
        tmp[size_t(y * w + x)] = sum / (2 * radius + 1);
      }
    }
    a.swap(tmp);
  }
  QImage shadow(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) shadow.setPixel(x, y, qRgba(0, 0, 0, int(a[size_t(y * w + x)] * opacity * 255)));
  return shadow;
}

QImage Darkened(const QImage& layer, double light) {
  QImage dark = layer.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < dark.height(); ++y) {
    for (int x = 0; x < dark.width(); ++x) {
      const QRgb p = dark.pixel(x, y);
      dark.setPixel(x, y, qRgba(int(qRed(p) * light), int(qGreen(p) * light), int(qBlue(p) * light), qAlpha(p)));
    }
  }
  return dark;
}

QImage Stack(const QImage& ground, const QImage& shadow, const QImage& buttons, QPoint offset) {
  QImage scene = ground.copy();
  QPainter painter(&scene);
  painter.drawImage(1, 2, shadow);
  painter.drawImage(offset, buttons);
  painter.end();
  return scene;
}

}  // namespace

Result<FaceScenes> RenderFace(const std::string& sources) {
  using R = Result<FaceScenes>;
  const QRectF view(0, 0, kWidth, kHeight);
  const QSize size(kWidth, kHeight);
  QImage ground(size, QImage::Format_ARGB32_Premultiplied);
  ground.fill(Qt::black);
  for (const char* layer : {"plate.svg", "scenery.svg"}) {
    Result<QImage> render = RenderSvg(sources + "/face/" + layer, view, size);
    if (!render.ok()) return R::Fail(render.error());
    QPainter painter(&ground);
    painter.drawImage(0, 0, render.value());
  }
  Result<QImage> buttons = RenderSvg(sources + "/face/buttons.svg", view, size);
  if (!buttons.ok()) return R::Fail(buttons.error());
  const std::vector<QRect> rects = ButtonRects();
  if (!InsideButtons(buttons.value(), rects)) return R::Fail("face/buttons.svg draws outside the button rectangles");

  const QImage shadow = Shadow(buttons.value(), 2, 0.55);
  FaceScenes scenes{Stack(ground, shadow, Darkened(buttons.value(), kPressedLight), QPoint(0, 1)),
                    Stack(ground, shadow, buttons.value(), QPoint(0, 0))};
  // The sunk buttons must not leave their rectangles either.
  QRegion outside(0, 0, kWidth, kHeight);
  for (const QRect& r : rects) outside = outside.subtracted(QRegion(r));
  {
    QPainter painter(&scenes.pressed);
    painter.setClipRegion(outside);
    painter.drawImage(0, 0, scenes.released);
  }
  const Finish finish{};
  ApplyPhotoFinish(scenes.pressed, finish);
  ApplyPhotoFinish(scenes.released, finish);
  return R::Ok(std::move(scenes));
}

}  // namespace vorn::assetgen
