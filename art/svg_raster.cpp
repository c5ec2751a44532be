#include "art/svg_raster.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vorn::art {

Result<bool> DrawSvg(const std::string& path, const QRectF& view, QImage& image) {
  QSvgRenderer renderer(QString::fromStdString(path));
  if (!renderer.isValid()) return Result<bool>::Fail(path + ": not a readable SVG drawing");
  if (!view.isEmpty()) renderer.setViewBox(view);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
  return Result<bool>::Ok(true);
}

Result<QImage> RenderSvg(const std::string& path, const QRectF& view, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  Result<bool> drawn = DrawSvg(path, view, image);
  if (!drawn.ok()) return Result<QImage>::Fail(drawn.error());
  return Result<QImage>::Ok(image);
}

}  // namespace vorn::art
