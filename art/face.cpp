#include "art/face.h"

#include <QPainter>
#include <QRegion>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "art/parallel.h"
#include "art/photo_finish.h"
#include "art/svg_raster.h"
#include "display/main_controls.h"
#include "render/device_rect.h"

namespace vorn::art {
namespace {

const QSize kGrid(kMainWidth, kMainHeight);  // the window-pixel grid
constexpr double kPressedLight = 0.80;       // overall light on a sunk button
constexpr double kPressedShine = 0.55;       // how much of the highlights is lost
constexpr double kPressedScale = 0.93;       // a sunk button shows a little smaller
constexpr double kPressedDrop = 0.5;         // and sits half a pixel lower
constexpr int kCastRadius = 2;               // the buttons' cast shadow: its softness,
constexpr double kCastOpacity = 0.55;        // its strength
const QPoint kCastOffset(1, 2);              // and where it falls

std::vector<ControlId> ButtonControls() {
  std::vector<ControlId> ids;
  for (size_t i = 0; i < kControlCount; ++i) {
    if (kCatalogue[i].picture == PictureFile::Jpeg && ControlId(i) != Im_Base) ids.push_back(ControlId(i));
  }
  return ids;
}

QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
Rect FromQRect(const QRect& r) { return Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

QRect ToDevice(const Rect& face, double scale) { return ToQRect(DeviceRect(face, scale)); }

QRect ButtonRect(ControlId id, double scale) {
  const ControlSpec& c = kCatalogue[id];
  return ToDevice(Rect{c.left, c.top, c.left + c.width, c.top + c.height}, scale);
}

std::vector<QRect> ButtonRects(const std::vector<ControlId>& ids, double scale) {
  std::vector<QRect> rects;
  for (ControlId id : ids) rects.push_back(ButtonRect(id, scale));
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

// Values on the window-pixel grid, read between the grid points too.
struct Field {
  int width = 0, height = 0;
  std::vector<double> values;

  double Value(int x, int y) const {
    return values[size_t(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1))];
  }
  // Bilinear between the four nearest points; exactly the point's value on
  // a grid point.
  double At(double x, double y) const {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double top = Value(x0, y0) + (Value(x0 + 1, y0) - Value(x0, y0)) * fx;
    const double bottom = Value(x0, y0 + 1) + (Value(x0 + 1, y0 + 1) - Value(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
  }
};

// Where a blur of the alpha of `rects` over `radius`, shifted by `shift`,
// can be other than 0: each rectangle grown by the blur's reach, those that
// meet joined into one.
std::vector<QRect> BlurRegions(const std::vector<QRect>& rects, int radius, QPoint shift, QSize size) {
  const int reach = 3 * radius + 1;
  std::vector<Rect> grown;
  for (const QRect& r : rects) {
    grown.push_back(
        FromQRect(r.united(r.translated(shift)).adjusted(-reach, -reach, reach, reach) & QRect(QPoint(), size)));
  }
  std::vector<QRect> regions;
  for (const Rect& r : Joined(std::move(grown))) regions.push_back(ToQRect(r));
  return regions;
}

// The alpha of a layer whose ink lies inside `rects`, box-blurred three
// times over `radius`, 0..1. Worked out only where it can be other than 0.
Field BlurredAlpha(const QImage& layer, const std::vector<QRect>& rects, int radius, QPoint shift) {
  const int w = layer.width(), h = layer.height();
  std::vector<double> a(size_t(w) * size_t(h), 0.0);
  std::vector<double> tmp(a.size(), 0.0);
  for (const QRect& region : BlurRegions(rects, radius, shift, layer.size())) {
    const int left = region.left(), top = region.top(), right = region.right(), bottom = region.bottom();
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const int sx = x - shift.x(), sy = y - shift.y();
        if (sx >= 0 && sy >= 0 && sx < w && sy < h) a[size_t(y * w + x)] = qAlpha(layer.pixel(sx, sy)) / 255.0;
      }
    }
    for (int pass = 0; pass < 6; ++pass) {
      const bool horizontal = pass % 2 == 0;
      for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
          double sum = 0;
          for (int k = -radius; k <= radius; ++k) {
            const int sx = horizontal ? std::clamp(x + k, left, right) : x;
            const int sy = horizontal ? y : std::clamp(y + k, top, bottom);
            sum += a[size_t(sy * w + sx)];
          }
          tmp[size_t(y * w + x)] = sum / (2 * radius + 1);
        }
      }
      for (int y = top; y <= bottom; ++y) {
        std::copy(&tmp[size_t(y * w + left)], &tmp[size_t(y * w + right)] + 1, &a[size_t(y * w + left)]);
      }
    }
  }
  return Field{w, h, std::move(a)};
}

// A soft copy of the outline of a layer whose ink lies inside `rects`, as
// black of the given opacity.
QImage Shadow(const QImage& layer, const std::vector<QRect>& rects, int radius, double opacity) {
  const Field a = BlurredAlpha(layer, rects, radius, QPoint(0, 0));
  QImage shadow(layer.size(), QImage::Format_ARGB32);
  for (int y = 0; y < shadow.height(); ++y)
    for (int x = 0; x < shadow.width(); ++x) shadow.setPixel(x, y, qRgba(0, 0, 0, int(a.Value(x, y) * opacity * 255)));
  return shadow;
}

// A button, `released` at its rectangle `r`, shrunk about the middle of the
// rectangle and pushed half a window pixel down, cut to the rectangle: an
// image of r's size.
QImage SunkButton(const QImage& released, const QRect& r, double scale) {
  QImage sunk(r.size(), QImage::Format_ARGB32_Premultiplied);
  sunk.fill(Qt::transparent);
  QPainter painter(&sunk);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const QPointF middle = QRectF(r).center();
  painter.translate(-r.topLeft());
  painter.translate(middle + QPointF(0, kPressedDrop * scale));
  painter.scale(kPressedScale, kPressedScale);
  painter.translate(-middle);
  painter.drawImage(r.topLeft(), released);
  return sunk;
}

// Every button sunk, on a layer of the released buttons' size.
QImage Sunk(const QImage& released, const std::vector<QRect>& rects, double scale) {
  QImage sunk(released.size(), QImage::Format_ARGB32_Premultiplied);
  sunk.fill(Qt::transparent);
  QPainter painter(&sunk);
  for (const QRect& r : rects) painter.drawImage(r.topLeft(), SunkButton(released.copy(r), r, scale));
  return sunk;
}

// The pressed look of a sunk button standing at `r`: its tones darker with
// the highlights pulled down hardest (the shine of the dome no longer
// catches the light), and an inner shadow where the well's rim hides the
// light from the upper left, plus a faint dark ring all round where it
// meets the well. `lit_from` and `body` are the sunk buttons' blurred alpha
// on the window pixel grid, shifted towards the light and in place.
QImage Pressed(QImage sunk, const QRect& r, const Field& lit_from, const Field& body, double scale) {
  QImage pressed = std::move(sunk).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < pressed.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(pressed.scanLine(y));
    for (int x = 0; x < pressed.width(); ++x) {
      const QRgb p = row[x];
      if (qAlpha(p) == 0) continue;
      const double gx = (r.left() + x + 0.5) / scale - 0.5, gy = (r.top() + y + 0.5) / scale - 0.5;
      const double inner = 0.62 * (1.0 - lit_from.At(gx, gy)) + 0.28 * (1.0 - body.At(gx, gy));
      const double light = kPressedLight * (1.0 - std::min(0.8, inner));
      auto tone = [&](int c) {
        const double v = c / 255.0;
        const double flattened = v - kPressedShine * std::max(0.0, v - 0.55);  // less shine
        return std::clamp(int(std::lround(255.0 * flattened * light)), 0, 255);
      };
      row[x] = qRgba(tone(qRed(p)), tone(qGreen(p)), tone(qBlue(p)), qAlpha(p));
    }
  }
  return pressed;
}

// What is worked out on the window-pixel grid from the released buttons
// drawn there, for any scale.
struct SoftParts {
  Field lit_from;  // the sunk buttons' blurred alpha, shifted towards the light
  Field body;      // and in place
  QImage cast;     // the buttons' cast shadow, before its offset
};

Result<SoftParts> SoftPartsOnGrid(const std::string& buttons_file, const std::vector<QRect>& grid_rects) {
  using R = Result<SoftParts>;
  const Result<QImage> on_grid = RenderSvg(buttons_file, QRectF(0, 0, kMainWidth, kMainHeight), kGrid);
  if (!on_grid.ok()) return R::Fail(on_grid.error());
  if (!InsideButtons(on_grid.value(), grid_rects)) {
    return R::Fail("face/buttons.svg draws outside the button rectangles");
  }
  const QImage sunk = Sunk(on_grid.value(), grid_rects, 1);
  return R::Ok(SoftParts{BlurredAlpha(sunk, grid_rects, 1, QPoint(2, 2)),
                         BlurredAlpha(sunk, grid_rects, 1, QPoint(0, 0)),
                         Shadow(on_grid.value(), grid_rects, kCastRadius, kCastOpacity)});
}

}  // namespace

Result<FaceArt> RenderFace(const std::string& sources, double scale) {
  using R = Result<FaceArt>;
  const QRectF view(0, 0, kMainWidth, kMainHeight);
  const QSize size(DeviceEdge(kMainWidth, scale), DeviceEdge(kMainHeight, scale));
  const std::string buttons_file = sources + "/face/buttons.svg";
  const std::vector<ControlId> ids = ButtonControls();
  const std::vector<QRect> rects = ButtonRects(ids, scale);
  const std::vector<QRect> grid_rects = ButtonRects(ids, 1);
  // The scenery, the buttons and the soft parts are made beside the plate,
  // the buttons only in their rectangles. (The scenery is drawn whole: its
  // gradients come out a level apart here and there when drawn in a part
  // alone.)
  QFuture<Result<QImage>> scenery_drawn = QtConcurrent::run(RenderSvg, sources + "/face/scenery.svg", view, size);
  QFuture<Result<std::vector<QImage>>> buttons_drawn =
      QtConcurrent::run(RenderSvgParts, buttons_file, view, size, rects);
  QFuture<Result<SoftParts>> soft_made = QtConcurrent::run(SoftPartsOnGrid, buttons_file, grid_rects);
  // The grain of the face's own pixels, laid side by side at a larger scale.
  QFuture<PhotoFinish> finish_made = QtConcurrent::run([size] { return PhotoFinish(Finish{}, size, kGrid); });
  QImage ground(size, QImage::Format_ARGB32_Premultiplied);
  ground.fill(Qt::black);
  if (Result<bool> plate = DrawSvg(sources + "/face/plate.svg", view, ground); !plate.ok()) {
    return R::Fail(plate.error());
  }
  {
    // The scenery is printed behind the glass: nothing of it shows outside
    // the screen window.
    const Result<QImage> scenery = scenery_drawn.result();
    if (!scenery.ok()) return R::Fail(scenery.error());
    QPainter painter(&ground);
    painter.setClipRect(ButtonRect(Im_SchermoTop, scale));
    painter.drawImage(0, 0, scenery.value());
  }
  const Result<std::vector<QImage>> buttons = buttons_drawn.result();
  const Result<SoftParts> soft = soft_made.result();
  if (!buttons.ok()) return R::Fail(buttons.error());
  if (!soft.ok()) return R::Fail(soft.error());
  {
    // The shadow is nothing but near the buttons: only there is it laid on.
    QPainter painter(&ground);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRegion near_buttons;
    for (const QRect& region : BlurRegions(grid_rects, kCastRadius, QPoint(), kGrid)) {
      const QRect shadowed = region.translated(kCastOffset);
      near_buttons += ToDevice(FromQRect(shadowed), scale);
    }
    painter.setClipRegion(near_buttons);
    painter.translate(kCastOffset.x() * scale, kCastOffset.y() * scale);
    painter.scale(scale, scale);
    painter.drawImage(0, 0, soft.value().cast);
  }

  std::vector<FaceButton> released_buttons;
  for (size_t i = 0; i < ids.size(); ++i) {
    QImage released = ground.copy(rects[i]);
    {
      QPainter painter(&released);
      painter.drawImage(0, 0, buttons.value()[i]);
    }
    released_buttons.push_back(FaceButton{ids[i], std::move(released), rects[i].topLeft()});
  }
  {
    // The pressed buttons are made side by side, then laid on.
    std::vector<QImage> pressed(ids.size());
    ShareOut(int(ids.size()), [&](int i) {
      const QRect& r = rects[size_t(i)];
      pressed[size_t(i)] =
          Pressed(SunkButton(buttons.value()[size_t(i)], r, scale), r, soft.value().lit_from, soft.value().body, scale);
    });
    QPainter painter(&ground);
    for (size_t i = 0; i < ids.size(); ++i) painter.drawImage(rects[i].topLeft(), pressed[i]);
  }
  return R::Ok(FaceArt{std::move(ground), std::move(released_buttons), finish_made.takeResult()});
}

void FinishFace(FaceArt& face) {
  face.finish.Apply(face.pressed);
  for (FaceButton& button : face.buttons) face.finish.Apply(button.released, button.place);
}

}  // namespace vorn::art
