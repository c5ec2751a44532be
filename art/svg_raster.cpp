#include "art/svg_raster.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>
#include <utility>

#include "platform/file_bytes.h"

namespace vorn::art {
namespace {

using Renderer = Result<std::unique_ptr<QSvgRenderer>>;

// The drawing of `path` with its view set, or why it cannot be read. The
// file is read as every file of the program is (ReadFileBytes), not by Qt,
// which would wait on a pipe and read a device for ever.
Renderer Open(const std::string& path, const QRectF& view) {
  const Result<Bytes> bytes = ReadFileBytes(path, kMaxDrawingBytes);
  if (!bytes.ok()) return Renderer::Fail(bytes.error());
  const Bytes& b = bytes.value();
  auto renderer =
      std::make_unique<QSvgRenderer>(QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())));
  if (!renderer->isValid()) return Renderer::Fail(path + ": not a readable SVG drawing");
  if (!view.isEmpty()) renderer->setViewBox(view);
  return Renderer::Ok(std::move(renderer));
}

// Draws the whole drawing over `bounds` of `image` (bounds may reach past
// the image: only what falls inside is drawn).
void Draw(QSvgRenderer& renderer, QImage& image, const QRectF& bounds) {
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  renderer.render(&painter, bounds);
}

}  // namespace

Result<bool> DrawSvg(const std::string& path, const QRectF& view, QImage& image) {
  const Renderer renderer = Open(path, view);
  if (!renderer.ok()) return Result<bool>::Fail(renderer.error());
  Draw(*renderer.value(), image, QRectF(QPointF(0, 0), QSizeF(image.size())));
  return Result<bool>::Ok(true);
}

Result<std::vector<QImage>> RenderSvgParts(const std::string& path, const QRectF& view, QSize pixels,
                                           const std::vector<QRect>& parts) {
  using R = Result<std::vector<QImage>>;
  const Renderer renderer = Open(path, view);
  if (!renderer.ok()) return R::Fail(renderer.error());
  std::vector<QImage> images;
  for (const QRect& part : parts) {
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The whole image, placed so that the part falls on this one.
    Draw(*renderer.value(), image, QRectF(QPointF(-part.topLeft()), QSizeF(pixels)));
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
