// Where the main window stands: kept inside a screen's usable area when its
// size changes, the zoom shown where the chosen one does not fit, and where
// a stored place opens (platform/window_place.h, app/view_settings.h).
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/view_settings.h"
#include "platform/settings_names.h"
#include "platform/window_place.h"

namespace vorn {

// Stands outside the unnamed namespace because argument-dependent lookup from gtest does not
// search in there. Both failure messages and the PrintToString traces below go through it, so a
// centred window reads as "633,344 654x392".
std::ostream& operator<<(std::ostream& out, const WindowRect& r) {
  return out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

namespace {

// Rectangles are left, top, width, height in desktop coordinates, so a right edge is left + width:
// 1920 here, which is also where kRight begins.
constexpr WindowRect kFullHd{0, 0, 1920, 1080};
// A second screen to the right of it, smaller.
constexpr WindowRect kRight{1920, 0, 1280, 720};
// The full-HD screen with a panel of 30 pixels along its top.
constexpr WindowRect kUnderPanel{0, 30, 1920, 1050};

// Two steps, in this order: the new size is laid about the old centre, then pushed back inside the
// area. In the first row the centre is 633 + 327 = 960, so the new left is 960 - 654 = 306. In the
// second it is 1527, giving 873, which is then held to 1920 - 1308 = 612. A window larger than the
// area takes the area's top left corner, so its right and bottom run over.
TEST(WindowPlaceTest, AResizeKeepsTheCentreAndThenTheWindowInsideTheArea) {
  struct Case {
    const char* what;
    WindowRect window;
    int width, height;
    WindowRect area;
    WindowRect expected;
  };
  const Case cases[] = {
      {"centred, 100 to 200 %", {633, 344, 654, 392}, 1308, 784, kFullHd, {306, 148, 1308, 784}},
      {"near the right and bottom edges", {1200, 600, 654, 392}, 1308, 784, kFullHd, {612, 296, 1308, 784}},
      {"near the left and top edges", {10, 5, 654, 392}, 1308, 784, kFullHd, {0, 0, 1308, 784}},
      {"shrinking keeps the centre", {612, 296, 1308, 784}, 654, 392, kFullHd, {939, 492, 654, 392}},
      {"under a panel", {0, 40, 654, 392}, 1308, 784, kUnderPanel, {0, 30, 1308, 784}},
      {"larger than the area", {633, 344, 654, 392}, 1962, 1176, kFullHd, {0, 0, 1962, 1176}},
      {"on a second screen", {3000, 500, 654, 392}, 981, 588, kRight, {2219, 132, 981, 588}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowRect placed = ResizedAboutCentre(c.window, c.width, c.height, c.area);
    EXPECT_EQ(placed, c.expected);
  }
}

// Only the position may change here, never the size. With the panel, the lowest top allowed is 30
// + 1050 - 392 = 688, not 1080 less the panel's height again.
TEST(WindowPlaceTest, KeptInsideMovesAWindowBackOverEachEdge) {
  struct Case {
    WindowRect window;
    WindowRect expected;
  };
  const Case cases[] = {
      {{-40, 300, 654, 392}, {0, 300, 654, 392}},      // past the left edge
      {{1300, 300, 654, 392}, {1266, 300, 654, 392}},  // past the right edge
      {{500, -10, 654, 392}, {500, 30, 654, 392}},     // over the panel at the top
      {{500, 700, 654, 392}, {500, 688, 654, 392}},    // past the bottom edge
      {{500, 300, 654, 392}, {500, 300, 654, 392}},    // inside: stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.window));
    EXPECT_EQ(KeptInside(c.window, kUnderPanel), c.expected);
  }
}

// Width and height must both fit, and an exact match counts: 4 x 654 = 2616 by 4 x 392 = 1568
// still shows 400. Full HD stops at 200 because 300 needs 1962 pixels across.
TEST(WindowPlaceTest, TheZoomShownIsTheLargestUpToTheChosenOneThatFits) {
  struct Case {
    int chosen;
    WindowRect usable;
    int shown;
  };
  const Case cases[] = {
      {400, kFullHd, 200},
      {300, kFullHd, 200},
      {200, kFullHd, 200},
      {150, kFullHd, 150},
      {300, {0, 0, 1280, 720}, 150},
      {200, {0, 0, 1280, 720}, 150},
      {400, {0, 0, 2616, 1568}, 400},  // exactly as large
      {400, {0, 0, 2615, 1568}, 300},  // one pixel too narrow
      {400, {0, 0, 2616, 1567}, 300},  // one pixel too low
      {200, {0, 0, 600, 400}, 100},    // none fits: the smallest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chosen) + " % on " + testing::PrintToString(c.usable));
    EXPECT_EQ(FittingZoom(c.chosen, c.usable), c.shown);
    // This equality holds because no row chooses 100 on an area too small for it; there the
    // fallback would show 100 although it does not fit.
    EXPECT_EQ(ZoomFits(c.chosen, c.usable), c.shown == c.chosen);
  }
  EXPECT_EQ(MainWindowSize(100), (WindowSize{654, 392}));
  EXPECT_EQ(MainWindowSize(150), (WindowSize{981, 588}));
  EXPECT_EQ(MainWindowSize(300), (WindowSize{1962, 1176}));
}

// The first screen in the list is the one a window is centred on: (1920 - 654) / 2 = 633 and (1080
// - 392) / 2 = 344. In the rows that open centred after a stored place, the window would overlap
// no screen at all. One that starts on a screen but hangs over its edge is moved inside instead.
TEST(WindowPlaceTest, AStoredPlaceOpensThereOnlyOnAScreenStillConnected) {
  const std::vector<WindowRect> screens = {kFullHd, kRight};
  const WindowRect centred{633, 344, 654, 392};
  struct Case {
    const char* what;
    std::optional<WindowPoint> stored;
    WindowRect expected;
  };
  const Case cases[] = {
      {"nothing stored", std::nullopt, centred},
      {"on the primary screen", WindowPoint{100, 200}, {100, 200, 654, 392}},
      {"partly past its corner", WindowPoint{1500, 800}, {1266, 688, 654, 392}},
      {"on the second screen", WindowPoint{2000, 100}, {2000, 100, 654, 392}},
      {"below the second screen", WindowPoint{2000, 900}, centred},
      {"far beyond every screen", WindowPoint{9000, 9000}, centred},
      {"above and left of the screens", WindowPoint{-700, -500}, centred},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(OpeningPlace(c.stored, 654, 392, screens), c.expected);
  }
  // Once the second screen is gone, a place on it opens centred.
  EXPECT_EQ(OpeningPlace(WindowPoint{2000, 100}, 654, 392, std::vector<WindowRect>{kFullHd}), centred);
}

// Both halves must be numbers, or the whole place is none. Negative ones are kept as read, since
// whether a screen is there is decided only by OpeningPlace.
TEST(WindowPlaceTest, ThePlaceIsStoredAsTwoNumbersAndAnythingElseReadsAsNone) {
  struct Case {
    const char* left;  // nullptr: missing
    const char* top;
    std::optional<WindowPoint> read;
  };
  const Case cases[] = {
      {nullptr, nullptr, std::nullopt},
      {"100", nullptr, std::nullopt},
      {nullptr, "100", std::nullopt},
      {"abc", "100", std::nullopt},
      {"100", "", std::nullopt},
      {"100", "200", WindowPoint{100, 200}},
      {"-300", "-20", WindowPoint{-300, -20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left ? c.left : "(missing)") + "," + (c.top ? c.top : "(missing)"));
    MemorySettingsStore store;
    if (c.left != nullptr) store.PutText(setting::kWindowLeft, c.left);
    if (c.top != nullptr) store.PutText(setting::kWindowTop, c.top);
    ViewSettings view;
    view.Load(store);
    EXPECT_EQ(view.Place(), c.read);
  }

  MemorySettingsStore store;
  ViewSettings view;
  // Load comes first because StorePlace is given no store of its own: it writes to the one loaded
  // here.
  view.Load(store);
  bool changed = false;
  view.on_change = [&] { changed = true; };
  view.StorePlace({-300, 45});
  std::string text;
  ASSERT_TRUE(store.GetText(setting::kWindowLeft, text));
  EXPECT_EQ(text, "-300");
  ASSERT_TRUE(store.GetText(setting::kWindowTop, text));
  EXPECT_EQ(text, "45");
  EXPECT_FALSE(changed) << "the window is already there";
  // A second object reads the place back, so the result must come from the store and not from what
  // the first one remembers.
  ViewSettings again;
  again.Load(store);
  EXPECT_EQ(again.Place(), (WindowPoint{-300, 45}));
}

}  // namespace
}  // namespace vorn
