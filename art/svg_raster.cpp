#include "art/svg_raster.h"

#include <QPainter>
#include <QSvgRenderer>
#include <memory>
#include <utility>

namespace vorn::art {
namespace {

// The drawing of `path` with its view set, or null when it cannot be read.
std::unique_ptr<QSvgRenderer> Open(const std::string& path, const QRectF& view) {
  auto renderer = std::make_unique<QSvgRenderer>(QString::fromStdString(path));
  if (!renderer->isValid()) return nullptr;
  if (!view.isEmpty()) renderer->setViewBox(view);
  return renderer;
}

std::string Unreadable(const std::string& path) { return path + ": not a readable SVG drawing"; }

// Draws the whole drawing over `bounds` of `image` (bounds may reach past
// the image: only what falls inside is drawn).
void Draw(QSvgRenderer& renderer, QImage& image, const QRectF& bounds) {
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  renderer.render(&painter, bounds);
}

}  // namespace

Result<bool> DrawSvg(const std::string& path, const QRectF& view, QImage& image) {
  const std::unique_ptr<QSvgRenderer> renderer = Open(path, view);
  if (!renderer) return Result<bool>::Fail(Unreadable(path));
  Draw(*renderer, image, QRectF(QPointF(0, 0), QSizeF(image.size())));
  return Result<bool>::Ok(true);
}

Result<std::vector<QImage>> RenderSvgParts(const std::string& path, const QRectF& view, QSize pixels,
                                           const std::vector<QRect>& parts) {
  using R = Result<std::vector<QImage>>;
  const std::unique_ptr<QSvgRenderer> renderer = Open(path, view);
  if (!renderer) return R::Fail(Unreadable(path));
  std::vector<QImage> images;
  for (const QRect& part : parts) {
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The whole image, placed so that the part falls on this one.
    Draw(*renderer, image, QRectF(QPointF(-part.topLeft()), QSizeF(pixels)));
    images.push_back(std::move(image));
  }
  return R::Ok(std::move(images));
}

Result<QImage> RenderSvg(const std::string& path, const QRectF& view, QSize pixels) {
  Result<std::vector<QImage>> whole = RenderSvgParts(path, view, pixels, {QRect(QPoint(0, 0), pixels)});
  if (!whole.ok()) return Result<QImage>::Fail(whole.error());
  return Result<QImage>::Ok(std::move(std::move(whole).value().front()));
}

}  // namespace vorn::art
