#include "tools/assetgen/face.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "display/catalogue.h"
#include "tools/assetgen/photo_finish.h"
#include "tools/assetgen/svg_raster.h"

namespace vorn::assetgen {
namespace {

constexpr int kWidth = 654;
constexpr int kHeight = 392;
constexpr double kPressedLight = 0.80;  // overall light on a sunk button
constexpr double kPressedShine = 0.55;  // how much of the highlights is lost
constexpr double kPressedScale = 0.93;  // a sunk button shows a little smaller
constexpr double kPressedDrop = 0.5;    // and sits half a pixel lower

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

// The alpha of a layer, box-blurred three times over `radius`, 0..1.
std::vector<double> BlurredAlpha(const QImage& layer, int radius, QPoint shift) {
  const int w = layer.width(), h = layer.height();
  std::vector<double> a(size_t(w) * size_t(h), 0.0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int sx = x - shift.x(), sy = y - shift.y();
      if (sx >= 0 && sy >= 0 && sx < w && sy < h) a[size_t(y * w + x)] = qAlpha(layer.pixel(sx, sy)) / 255.0;
    }
  }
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
  return a;
}

// A soft copy of the layer's outline, as black of the given opacity.
QImage Shadow(const QImage& layer, int radius, double opacity) {
  const std::vector<double> a = BlurredAlpha(layer, radius, QPoint(0, 0));
  QImage shadow(layer.size(), QImage::Format_ARGB32);
  for (int y = 0; y < shadow.height(); ++y)
    for (int x = 0; x < shadow.width(); ++x)
      shadow.setPixel(x, y, qRgba(0, 0, 0, int(a[size_t(y * shadow.width() + x)] * opacity * 255)));
  return shadow;
}

// The pressed look of the buttons: each button shrunk about the middle of
// its own rectangle and pushed half a pixel down, its tones darker with the
// highlights pulled down hardest (the shine of the dome no longer catches
// the light), and an inner shadow where the well's rim hides the light from
// the upper left, plus a faint dark ring all round where it meets the well.
QImage Pressed(const QImage& released, const std::vector<QRect>& rects) {
  QImage sunk(released.size(), QImage::Format_ARGB32_Premultiplied);
  sunk.fill(Qt::transparent);
  {
    QPainter painter(&sunk);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const QRect& r : rects) {
      const QPointF middle = QRectF(r).center();
      painter.save();
      painter.setClipRect(r);
      painter.translate(middle + QPointF(0, kPressedDrop));
      painter.scale(kPressedScale, kPressedScale);
      painter.translate(-middle);
      painter.drawImage(r.topLeft(), released.copy(r));
      painter.restore();
    }
  }
  QImage pressed = sunk.convertToFormat(QImage::Format_ARGB32);
  const std::vector<double> lit_from = BlurredAlpha(pressed, 1, QPoint(2, 2));
  const std::vector<double> body = BlurredAlpha(pressed, 1, QPoint(0, 0));
  const int w = pressed.width();
  for (int y = 0; y < pressed.height(); ++y) {
    for (int x = 0; x < w; ++x) {
      const QRgb p = pressed.pixel(x, y);
      if (qAlpha(p) == 0) continue;
      const size_t i = size_t(y * w + x);
      const double inner = 0.62 * (1.0 - lit_from[i]) + 0.28 * (1.0 - body[i]);
      const double light = kPressedLight * (1.0 - std::min(0.8, inner));
      auto tone = [&](int c) {
        const double v = c / 255.0;
        const double flattened = v - kPressedShine * std::max(0.0, v - 0.55);  // less shine
        return std::clamp(int(std::lround(255.0 * flattened * light)), 0, 255);
      };
      pressed.setPixel(x, y, qRgba(tone(qRed(p)), tone(qGreen(p)), tone(qBlue(p)), qAlpha(p)));
    }
  }
  return pressed;
}

QImage Stack(const QImage& ground, const QImage& shadow, const QImage& buttons) {
  QImage scene = ground.copy();
  QPainter painter(&scene);
  painter.drawImage(1, 2, shadow);
  painter.drawImage(0, 0, buttons);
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
  // The scenery is printed behind the glass: nothing of it shows outside
  // the screen window.
  const ControlSpec& screen = kCatalogue[Im_SchermoTop];
  const QRect window(screen.left, screen.top, screen.width, screen.height);
  for (const char* layer : {"plate.svg", "scenery.svg"}) {
    Result<QImage> render = RenderSvg(sources + "/face/" + layer, view, size);
    if (!render.ok()) return R::Fail(render.error());
    QPainter painter(&ground);
    if (std::string(layer) == "scenery.svg") painter.setClipRect(window);
    painter.drawImage(0, 0, render.value());
  }
  Result<QImage> buttons = RenderSvg(sources + "/face/buttons.svg", view, size);
  if (!buttons.ok()) return R::Fail(buttons.error());
  const std::vector<QRect> rects = ButtonRects();
  if (!InsideButtons(buttons.value(), rects)) return R::Fail("face/buttons.svg draws outside the button rectangles");

  const QImage shadow = Shadow(buttons.value(), 2, 0.55);
  FaceScenes scenes{Stack(ground, shadow, Pressed(buttons.value(), rects)), Stack(ground, shadow, buttons.value())};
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
