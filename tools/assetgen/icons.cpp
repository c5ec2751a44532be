#include "tools/assetgen/icons.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <filesystem>
#include <system_error>
#include <utility>

#include "art/svg_raster.h"
#include "codecs/little_endian.h"
#include "platform/file_bytes.h"

namespace vorn::assetgen {
namespace {

// Another drawing placed in a box of the root's user units.
struct Placed {
  QString path;
  QRectF box;
};

// A drawing split into what Qt Svg draws (`rest`: the document without its
// SVG images) and the drawings its SVG images place, in order.
struct Split {
  QByteArray rest;
  std::vector<Placed> placed;
};

// The placed drawing an <image> element names, or nothing (an empty path)
// for an image that is not an SVG file; fails on one that cannot be drawn
// in the root's units.
Result<Placed> PlacedBy(const QXmlStreamReader& reader, int depth, const QString& drawing) {
  const QXmlStreamAttributes attributes = reader.attributes();
  QString href = attributes.value(QLatin1StringView("href")).toString();
  if (href.isEmpty()) {
    href = attributes.value(QStringLiteral("http://www.w3.org/1999/xlink"), QLatin1StringView("href")).toString();
  }
  if (!href.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) return Result<Placed>::Ok(Placed{});
  const std::string where = drawing.toStdString() + ": the image of " + href.toStdString();
  if (depth != 2 || attributes.hasAttribute(QLatin1StringView("transform"))) {
    return Result<Placed>::Fail(where + " is not a plain child of the root element");
  }
  double box[4] = {0, 0, 0, 0};
  const QLatin1StringView names[4] = {QLatin1StringView("x"), QLatin1StringView("y"), QLatin1StringView("width"),
                                      QLatin1StringView("height")};
  for (int i = 0; i < 4; ++i) {
    const QStringView text = attributes.value(names[i]);
    if (text.isEmpty() && i < 2) continue;
    bool number = false;
    box[i] = text.toDouble(&number);
    if (!number || (i >= 2 && box[i] <= 0)) return Result<Placed>::Fail(where + " has no box in user units");
  }
  const QString path = QFileInfo(drawing).dir().filePath(href);
  return Result<Placed>::Ok(Placed{path, QRectF(box[0], box[1], box[2], box[3])});
}

Result<Split> SplitDrawing(const std::string& drawing) {
  const QString name = QString::fromStdString(drawing);
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return Result<Split>::Fail(drawing + ": not a readable SVG drawing");
  QXmlStreamReader reader(&file);
  Split split;
  QBuffer buffer(&split.rest);
  buffer.open(QIODevice::WriteOnly);
  QXmlStreamWriter writer(&buffer);
  int depth = 0;     // of the element read last, the root's being 1
  int skipping = 0;  // the open elements of a placed drawing's <image>
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.hasError()) break;
    if (reader.isStartElement()) ++depth;
    bool keep = skipping == 0;
    if (skipping > 0) {
      skipping += reader.isStartElement() ? 1 : reader.isEndElement() ? -1 : 0;
    } else if (reader.isStartElement() && reader.name() == u"image") {
      Result<Placed> placed = PlacedBy(reader, depth, name);
      if (!placed.ok()) return Result<Split>::Fail(placed.error());
      if (!placed.value().path.isEmpty()) {
        split.placed.push_back(std::move(placed).value());
        skipping = 1;
        keep = false;
      }
    }
    if (keep) writer.writeCurrentToken(reader);
    if (reader.isEndElement()) --depth;
  }
  if (reader.hasError()) return Result<Split>::Fail(drawing + ": " + reader.errorString().toStdString());
  return Result<Split>::Ok(std::move(split));
}

// The drawing made for `size` pixels, or the drawing of every size.
const std::string& DrawingFor(const std::string& drawing, int size, const SizedDrawings& drawn_for) {
  const auto own = drawn_for.find(size);
  return own == drawn_for.end() ? drawing : own->second;
}

}  // namespace

Result<QImage> RenderIcon(const std::string& drawing, int size) {
  Result<Split> split = SplitDrawing(drawing);
  if (!split.ok()) return Result<QImage>::Fail(split.error());
  const QSize pixels(size, size);
  if (split.value().placed.empty()) return art::RenderSvg(drawing, QRectF(), pixels);
  QSvgRenderer renderer(split.value().rest);
  if (!renderer.isValid()) return Result<QImage>::Fail(drawing + ": not a readable SVG drawing");
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  const QRectF view = renderer.viewBoxF();
  const double sx = size / view.width(), sy = size / view.height();
  for (const Placed& placed : split.value().placed) {
    QSvgRenderer art(placed.path);
    if (!art.isValid()) return Result<QImage>::Fail(placed.path.toStdString() + ": not a readable SVG drawing");
    art.setAspectRatioMode(Qt::KeepAspectRatio);
    const QRectF& box = placed.box;
    art.render(&painter,
               QRectF((box.x() - view.x()) * sx, (box.y() - view.y()) * sy, box.width() * sx, box.height() * sy));
  }
  return Result<QImage>::Ok(std::move(image));
}

Result<bool> WriteIconPngs(const std::string& drawing, const std::string& folder, const std::string& name,
                           const std::vector<int>& sizes, const SizedDrawings& drawn_for) {
  for (int size : sizes) {
    if (size <= 0) return Result<bool>::Fail("icon size " + std::to_string(size) + " is not positive");
    Result<QImage> icon = RenderIcon(DrawingFor(drawing, size, drawn_for), size);
    if (!icon.ok()) return Result<bool>::Fail(icon.error());
    const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
    const std::string apps = folder + "/" + dimension + "/apps";
    std::error_code error;
    std::filesystem::create_directories(apps, error);
    const std::string path = apps + "/" + name + ".png";
    if (!icon.value().save(QString::fromStdString(path), "PNG")) return Result<bool>::Fail("cannot write " + path);
  }
  return Result<bool>::Ok(true);
}

Result<bool> WriteIconFile(const std::string& drawing, const std::string& file, const std::vector<int>& sizes,
                           const SizedDrawings& drawn_for) {
  constexpr int kLargest = 256;
  std::vector<QByteArray> pngs;
  for (int size : sizes) {
    if (size <= 0 || size > kLargest) {
      return Result<bool>::Fail("icon size " + std::to_string(size) + " is not between 1 and 256");
    }
    Result<QImage> icon = RenderIcon(DrawingFor(drawing, size, drawn_for), size);
    if (!icon.ok()) return Result<bool>::Fail(icon.error());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!icon.value().save(&buffer, "PNG")) return Result<bool>::Fail("cannot encode the icon as PNG");
    pngs.push_back(png);
  }
  // The icon directory (6 bytes), one 16-byte entry per image, the images.
  constexpr uint32_t kHeader = 6, kEntry = 16;
  Bytes out;
  PutLe16(out, 0);  // reserved
  PutLe16(out, 1);  // an icon, not a cursor
  PutLe16(out, uint32_t(pngs.size()));
  uint32_t offset = kHeader + kEntry * uint32_t(pngs.size());
  for (size_t i = 0; i < pngs.size(); ++i) {
    const auto side = uint8_t(sizes[i] == kLargest ? 0 : sizes[i]);  // 0 stands for 256
    out.push_back(side);
    out.push_back(side);
    out.push_back(0);  // no palette
    out.push_back(0);  // reserved
    PutLe16(out, 1);   // colour planes
    PutLe16(out, 32);  // bits per pixel
    PutLe32(out, uint32_t(pngs[i].size()));
    PutLe32(out, offset);
    offset += uint32_t(pngs[i].size());
  }
  for (const QByteArray& png : pngs) out.insert(out.end(), png.begin(), png.end());
  return WriteFileBytes(file, out);
}

}  // namespace vorn::assetgen
