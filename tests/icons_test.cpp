// assetgen's icon renderer: a drawing that places the icon's drawing with an
// SVG <image> shows that drawing as drawn from its vector source at the
// output's size; the browser edition's maskable icon keeps its art inside
// the circle a launcher's mask leaves, on a ground that fills the square;
// a placement the renderer cannot draw in the root's units is refused; the
// build's smallest icons come from the drawings made for their size.
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "art/svg_raster.h"
#include "codecs/little_endian.h"
#include "platform/file_bytes.h"
#include "tests/qt_environment.h"
#include "tests/temp_dir.h"
#include "tools/assetgen/icons.h"

namespace vorn {
namespace {

const auto* const kQt = ::testing::AddGlobalTestEnvironment(new testing::QtEnvironment<QGuiApplication>);

const std::string kIcon = std::string(VORN_ICON_SOURCES) + "/vorn.svg";
const std::string kMaskable = std::string(VORN_ICON_SOURCES) + "/vorn_maskable.svg";

std::string Write(const testing::TempDir& dir, const std::string& name, const std::string& text) {
  const std::string path = (dir.path() / name).string();
  std::ofstream(path) << text;
  return path;
}

int ChannelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                   std::abs(qAlpha(a) - qAlpha(b))});
}

// The icon drawn at 500 x 500 pixels into a box of a 1000-pixel image, over
// a ground: the same pixels as the icon rendered at 500 pixels and laid
// over that ground (Qt Svg's own drawing of an SVG image, a 256-pixel
// picture scaled up, would blur every edge), and the ground untouched
// around the box.
TEST(Icons, APlacedDrawingIsDrawnFromItsSourceAtTheOutputsSize) {
  testing::TempDir dir("icons");
  const std::string drawing = Write(dir, "placing.svg",
                                    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
                                    "<rect width='100' height='100' fill='#102030'/>"
                                    "<image href='" +
                                        kIcon + "' x='30' y='20' width='50' height='50'/></svg>");
  const Result<QImage> placed = assetgen::RenderIcon(drawing, 1000);
  ASSERT_TRUE(placed.ok()) << placed.error();
  const Result<QImage> art = art::RenderSvg(kIcon, QRectF(), QSize(500, 500));
  ASSERT_TRUE(art.ok()) << art.error();
  QImage expected(500, 500, QImage::Format_ARGB32_Premultiplied);
  expected.fill(QColor(0x10, 0x20, 0x30));
  QPainter(&expected).drawImage(0, 0, art.value());

  const QImage image = placed.value().convertToFormat(QImage::Format_ARGB32);
  const QImage want = expected.convertToFormat(QImage::Format_ARGB32);
  int worst = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 500; ++x)
      worst = std::max(worst, ChannelDistance(image.pixel(300 + x, 200 + y), want.pixel(x, y)));
  }
  EXPECT_LE(worst, 2) << "the art in its box, as drawn at its size";
  for (const QPoint at : {QPoint(299, 450), QPoint(800, 450), QPoint(550, 199), QPoint(550, 700), QPoint(0, 999)}) {
    EXPECT_EQ(image.pixel(at), qRgb(0x10, 0x20, 0x30)) << at.x() << "," << at.y();
  }
}

// A launcher may cut the maskable icon to any shape that holds the central
// circle of 80 % of its width: outside that circle is the page's ground
// (#1b1d1f) alone, opaque to the corners; inside it the art, across most
// of the circle's width.
TEST(Icons, TheMaskableIconKeepsItsArtInsideTheSafeCircle) {
  constexpr int kSize = 512;
  const Result<QImage> rendered = assetgen::RenderIcon(kMaskable, kSize);
  ASSERT_TRUE(rendered.ok()) << rendered.error();
  const QImage image = rendered.value().convertToFormat(QImage::Format_ARGB32);
  const QRgb ground = qRgb(0x1b, 0x1d, 0x1f);
  const double centre = kSize / 2.0, safe = 0.4 * kSize;
  int left = kSize, right = -1, outside = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (std::hypot(x + 0.5 - centre, y + 0.5 - centre) > safe) {
        if (pixel != ground) ++outside;
      } else if (pixel != ground) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  EXPECT_EQ(outside, 0) << "pixels other than the ground outside the safe circle";
  EXPECT_GT(right - left, int(1.5 * safe)) << "the art spans most of the circle";
}

// Each placement the renderer cannot draw in the root's user units fails,
// naming the drawing; an <image> of a picture that is not SVG is left to
// Qt Svg.
TEST(Icons, APlacementOutsideTheRootsUnitsIsRefused) {
  testing::TempDir dir("icons");
  const std::string ground = "<rect width='10' height='10' fill='#000'/>";
  const struct {
    const char* what;
    std::string image;
    bool draws;
  } cases[] = {
      {"placed by the root", "<image href='" + kIcon + "' width='10' height='10'/>", true},
      {"a picture that is no drawing", "<image href='none.png' width='10' height='10'/>", true},
      {"inside a group", "<g><image href='" + kIcon + "' width='10' height='10'/></g>", false},
      {"with a transform", "<image href='" + kIcon + "' width='10' height='10' transform='scale(2)'/>", false},
      {"without a width", "<image href='" + kIcon + "' height='10'/>", false},
      {"a drawing that is not there", "<image href='missing.svg' width='10' height='10'/>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string drawing =
        Write(dir, "placing.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>" + ground + c.image + "</svg>");
    const Result<QImage> rendered = assetgen::RenderIcon(drawing, 32);
    EXPECT_EQ(rendered.ok(), c.draws) << rendered.error();
    if (!c.draws) {
      EXPECT_NE(rendered.error().find(".svg"), std::string::npos) << rendered.error();
    }
  }
}

// How far an icon is from flat colours on the pixel grid: the number of
// its different pixels (colour and coverage).
int DistinctPixels(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> seen;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) seen.insert(argb.pixel(x, y));
  }
  return int(seen.size());
}

// The image of `size` pixels in the build's Windows icon file (an empty one
// when it holds none).
QImage WindowsIconImage(int size) {
  const Result<Bytes> read = ReadFileBytes(VORN_WINDOWS_ICON, kMaxPictureBytes);
  if (!read.ok() || read.value().size() < 6) return {};
  const Bytes& ico = read.value();
  const uint32_t count = ReadLe16(ico, 4);
  for (uint32_t i = 0; i < count && 6 + 16 * (i + 1) <= ico.size(); ++i) {
    const size_t entry = 6 + 16 * i;
    if (ico[entry] != size) continue;
    const uint32_t length = ReadLe32(ico, entry + 8), offset = ReadLe32(ico, entry + 12);
    if (size_t(offset) + length > ico.size()) return {};
    return QImage::fromData(reinterpret_cast<const uchar*>(ico.data()) + offset, int(length), "PNG");
  }
  return {};
}

// The icon theme's 16 and 24 px icons and the Windows icon's 16, 20 and 24
// px images are the drawings made for those sizes, flat colours on the
// pixel grid: far fewer different pixels than the large drawing scaled down
// to the same size, whose gradients and thin lines blur into a smudge; the
// sizes above are rendered from the large drawing.
TEST(Icons, TheSmallestSizesComeFromTheirOwnDrawings) {
  const struct {
    const char* where;
    int size;
    QImage image;
    bool own_drawing;
  } cases[] = {
      {"theme", 16, QImage(QStringLiteral(VORN_ICON_THEME "/16x16/apps/" VORN_APP_ID ".png")), true},
      {"theme", 24, QImage(QStringLiteral(VORN_ICON_THEME "/24x24/apps/" VORN_APP_ID ".png")), true},
      {"theme", 32, QImage(QStringLiteral(VORN_ICON_THEME "/32x32/apps/" VORN_APP_ID ".png")), false},
      {"Windows icon", 16, WindowsIconImage(16), true},
      {"Windows icon", 20, WindowsIconImage(20), true},
      {"Windows icon", 24, WindowsIconImage(24), true},
      {"Windows icon", 32, WindowsIconImage(32), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.where) + " " + std::to_string(c.size) + " px");
    ASSERT_EQ(c.image.size(), QSize(c.size, c.size));
    const Result<QImage> scaled = assetgen::RenderIcon(kIcon, c.size);
    ASSERT_TRUE(scaled.ok()) << scaled.error();
    const int built = DistinctPixels(c.image), from_large = DistinctPixels(scaled.value());
    if (c.own_drawing) {
      EXPECT_LT(built * 2, from_large) << built << " different pixels, " << from_large << " from the large drawing";
    } else {
      EXPECT_GE(built * 2, from_large) << built << " different pixels, " << from_large << " from the large drawing";
    }
  }
}

}  // namespace
}  // namespace vorn
