#include "art/svg_raster.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vorn::art {

Result<QImage> RenderSvg(const std::string& path, const QRectF& view, QSize pixels) {
  QSvgRenderer renderer(QString::fromStdString(path));
  if (!renderer.isValid()) return Result<QImage>::Fail(path + ": not a readable SVG drawing");
  if (!view.isEmpty()) renderer.setViewBox(view);
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
  painter.end();
  return Result<QImage>::Ok(image);
}

}  // namespace vorn::art
