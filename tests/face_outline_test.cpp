// The case's outline, the shape of the main window: which window pixels it
// covers at each zoom, and that its corners are the ones the face plate's
// rim is drawn with.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display/main_controls.h"
#include "render/face_outline.h"

namespace vorn {
namespace {

// Whether the centre of window pixel (x, y) lies in a rectangle of this size
// with corners of this radius: its distance from the nearest corner's
// centre, measured where the corner rounds.
bool InRoundedRect(int x, int y, int width, int height, double radius) {
  const double px = x + 0.5, py = y + 0.5;
  const double dx = std::max({radius - px, px - (width - radius), 0.0});
  const double dy = std::max({radius - py, py - (height - radius), 0.0});
  return dx * dx + dy * dy <= radius * radius;
}

struct Zoom {
  int percent;
  int width, height;  // the main window at that zoom
};

constexpr Zoom kZooms[] = {{100, 654, 392}, {150, 981, 588}, {200, 1308, 784}, {300, 1962, 1176}, {400, 2616, 1568}};

TEST(FaceOutlineTest, CoversExactlyTheRoundedCaseAtEveryZoom) {
  for (const Zoom& zoom : kZooms) {
    SCOPED_TRACE(zoom.percent);
    const double scale = zoom.percent / 100.0;
    const std::vector<Rect> bands = FaceOutline(zoom.width, zoom.height, scale);
    // Each row covered once, top to bottom, by one span.
    std::vector<int> left(zoom.height, -1), right(zoom.height, -1);
    int next_row = 0;
    for (const Rect& band : bands) {
      ASSERT_FALSE(band.Empty());
      ASSERT_GE(band.top, next_row);
      next_row = band.bottom;
      for (int y = band.top; y < band.bottom; ++y) {
        left[y] = band.left;
        right[y] = band.right;
      }
    }
    ASSERT_LE(next_row, zoom.height);
    const double radius = kCaseCornerRadius * scale;
    for (int y = 0; y < zoom.height; ++y) {
      for (int x = 0; x < zoom.width; ++x) {
        const bool covered = x >= left[y] && x < right[y];
        ASSERT_EQ(covered, InRoundedRect(x, y, zoom.width, zoom.height, radius)) << "pixel " << x << "," << y;
      }
    }
  }
}

TEST(FaceOutlineTest, CutsTheCornersAsFarAsTheRimRounds) {
  // At 100 %: the top row starts 19 pixels in (the first centre inside a
  // circle of 24 about (24, 24) on the line y = 0.5 is x = 19.5), the row
  // through the corner's centre spans the window, every other row between
  // the corners too.
  const std::vector<Rect> at_100 = FaceOutline(654, 392, 1);
  ASSERT_FALSE(at_100.empty());
  EXPECT_EQ(at_100.front().left, 19);
  EXPECT_EQ(at_100.front().right, 654 - 19);
  EXPECT_EQ(at_100.front().top, 0);
  EXPECT_EQ(at_100.back().left, 19);
  EXPECT_EQ(at_100.back().bottom, 392);
  bool middle_spans = false;
  for (const Rect& band : at_100) middle_spans |= band.top <= 23 && band.bottom >= 369 && band.left == 0;
  EXPECT_TRUE(middle_spans);
  // At 200 % the corner is twice as large: its top row starts 2 * 24 -
  // sqrt(48^2 - 47.5^2) - 0.5 = 40.6... pixels in, so at 41.
  const std::vector<Rect> at_200 = FaceOutline(1308, 784, 2);
  ASSERT_FALSE(at_200.empty());
  EXPECT_EQ(at_200.front().left, 41);
  // Nothing for an empty window.
  EXPECT_TRUE(FaceOutline(0, 392, 1).empty());
  EXPECT_TRUE(FaceOutline(654, 0, 1).empty());
}

TEST(FaceOutlineTest, TheCornersAreThoseOfTheDrawnRim) {
  std::ifstream file(VORN_FACE_PLATE);
  ASSERT_TRUE(file) << VORN_FACE_PLATE;
  std::stringstream text;
  text << file.rdbuf();
  // The rim: the rectangle filled with the rim's gradient.
  const std::string source = text.str();
  const size_t end = source.find(R"tag( fill="url(#rim)")tag");
  ASSERT_NE(end, std::string::npos);
  const size_t start = source.rfind("<rect ", end);
  ASSERT_NE(start, std::string::npos);
  const std::string rim = source.substr(start, end - start);
  // The value of attribute `name` in the rim's tag.
  const auto attribute = [&rim](const std::string& name) {
    const std::string opening = " " + name + "=\"";
    const size_t from = rim.find(opening);
    if (from == std::string::npos) return std::string();
    const size_t first = from + opening.size();
    return rim.substr(first, rim.find('"', first) - first);
  };
  EXPECT_EQ(attribute("x"), "0");
  EXPECT_EQ(attribute("y"), "0");
  EXPECT_EQ(attribute("width"), std::to_string(kMainWidth));
  EXPECT_EQ(attribute("height"), std::to_string(kMainHeight));
  ASSERT_FALSE(attribute("rx").empty());
  EXPECT_EQ(std::stod(attribute("rx")), kCaseCornerRadius);
}

}  // namespace
}  // namespace vorn
