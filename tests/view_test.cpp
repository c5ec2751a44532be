// The view of the main window: the stored view settings, however they were
// left in the store, and the pointer on a face shown at another size.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/form_harness.h"

namespace vorn {
namespace {

using testing::FormHarness;

TEST(ViewSettingsTest, StoredValuesAreTakenToTheirLevels) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: missing
    int expected;
  };
  const Case cases[] = {
      {"Zoom", nullptr, 100},      {"Zoom", "abc", 100},          {"Zoom", "37", 100},
      {"Zoom", "-100", 100},       {"Zoom", "300", 300},          {"Zoom", "250", 200},
      {"Zoom", "1000", 400},       {"UnlitSegments", nullptr, 0}, {"UnlitSegments", "abc", 0},
      {"UnlitSegments", "37", 25}, {"UnlitSegments", "-100", 0},  {"UnlitSegments", "12", 10},
      {"LcdShadow", nullptr, 0},   {"LcdShadow", "abc", 0},       {"LcdShadow", "37", 0},
      {"LcdShadow", "-100", 0},    {"LcdShadow", "1", 1},         {"LcdResponse", nullptr, 0},
      {"LcdResponse", "abc", 0},   {"LcdResponse", "37", 30},     {"LcdResponse", "-100", 0},
      {"LcdResponse", "100", 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + (c.stored ? c.stored : "(missing)"));
    MemorySettingsStore store;
    if (c.stored != nullptr) store.PutText(c.name, c.stored);
    FormHarness h(store);
    const ViewSettings& view = h.form.View();
    const int read = std::string(c.name) == "Zoom"            ? view.Zoom()
                     : std::string(c.name) == "UnlitSegments" ? view.UnlitSegments()
                     : std::string(c.name) == "LcdShadow"     ? int(view.LcdShadow())
                                                              : view.LcdResponse();
    EXPECT_EQ(read, c.expected);
    EXPECT_FALSE(view.FullScreen());
    // Reading never writes: the store holds what it held.
    std::string text;
    EXPECT_EQ(store.GetText(c.name, text), c.stored != nullptr);
  }
}

TEST(ViewSettingsTest, CommandsStoreTheLevelTheySettleOnAndTellOfChanges) {
  MemorySettingsStore store;
  FormHarness h(store);
  ViewSettings& view = h.form.View();
  int changes = 0;
  view.on_change = [&] { ++changes; };
  view.SetZoom(250);
  EXPECT_EQ(view.Zoom(), 200);
  EXPECT_EQ(store.ReadInteger("Zoom", 0), 200);
  EXPECT_EQ(changes, 1);
  view.SetZoom(200);  // the level in use: stored, nothing to tell
  EXPECT_EQ(changes, 1);
  view.SetZoom(-100);
  EXPECT_EQ(store.ReadInteger("Zoom", 0), 100);
  EXPECT_EQ(changes, 2);
}

// A face shown at a zoom, on a screen with a pixel ratio.
struct Placement {
  int zoom;
  double pixel_ratio;
};
void PrintTo(const Placement& p, std::ostream* os) { *os << p.zoom << " % at pixel ratio " << p.pixel_ratio; }

class FacePointerTest : public ::testing::TestWithParam<Placement> {
 protected:
  FacePointerTest() : h_(store_) {
    const double z = GetParam().zoom / 100.0;
    h_.form.Face().Fit(654 * z, 392 * z, GetParam().pixel_ratio);
  }
  double Zoom() const { return GetParam().zoom / 100.0; }

  MemorySettingsStore store_;
  FormHarness h_;
};

TEST_P(FacePointerTest, AClickAtTheScaledCentreOfGameAPressesGameA) {
  const TImage& button = h_.form.Controls()[Puls_GameA];
  const double x = (button.Left() + button.Width() / 2.0) * Zoom();
  const double y = (button.Top() + button.Height() / 2.0) * Zoom();
  TShiftState held;
  held.left = true;
  h_.form.Face().MouseDown(TMouseButton::Left, held, {x, y, x, y});
  EXPECT_FALSE(button.Visible()) << "GAME A shows pressed";
  h_.form.Face().MouseUp(TMouseButton::Left, {}, {x, y, x, y});
  EXPECT_EQ(h_.form.State().GameMode, kModeGameA);
  EXPECT_TRUE(h_.form.State().Playing);
}

// A drag's pointer motion, step by step on the screen; `late` says the
// window system made each event before the program had moved the window for
// the ones before it (as when the program is busy while the player drags),
// so the event's window position is relative to where the drag began.
void Drag(FormHarness& h, double zoom, bool late) {
  h.window.MoveTo(100, 50);
  const TImage& cover = h.form.Controls()[Im_SchermoTop];
  const double x = (cover.Left() + 7) * zoom + 0.5, y = (cover.Top() + 9) * zoom + 0.5;
  const double start_x = 100 + x, start_y = 50 + y;
  double screen_x = start_x, screen_y = start_y;
  TShiftState held;
  held.left = true;
  FaceView& face = h.form.Face();
  face.MouseDown(TMouseButton::Left, held, {x, y, screen_x, screen_y});
  // Steps smaller than a face pixel at this zoom move the window as well.
  struct Step {
    int dx, dy;
  };
  for (const Step step : {Step{1, 0}, Step{0, -1}, Step{3, 2}, Step{-250, 700}, Step{1, 1}}) {
    screen_x += step.dx;
    screen_y += step.dy;
    const double window_left = late ? 100 : h.window.Left(), window_top = late ? 50 : h.window.Top();
    face.MouseMove(held, {screen_x - window_left, screen_y - window_top, screen_x, screen_y});
    EXPECT_EQ(h.window.Left(), 100 + int(screen_x - start_x)) << step.dx << "," << step.dy;
    EXPECT_EQ(h.window.Top(), 50 + int(screen_y - start_y)) << step.dx << "," << step.dy;
  }
  face.MouseUp(TMouseButton::Left, {}, {screen_x - h.window.Left(), screen_y - h.window.Top(), screen_x, screen_y});
}

TEST_P(FacePointerTest, ADragMovesTheWindowByThePointersMotion) { Drag(h_, Zoom(), false); }

TEST_P(FacePointerTest, ADragHandledLateStillKeepsTheGraspedPointUnderThePointer) { Drag(h_, Zoom(), true); }

// A right click made while the window stood at 40,30, handled once the
// program has moved it on to 100,50: the menu's place is the pointer's own on
// the screen.
TEST_P(FacePointerTest, TheMenuOpensAtThePointerOnTheScreen) {
  h_.window.MoveTo(100, 50);
  std::vector<std::pair<int, int>> popups;
  FaceView& face = h_.form.Face();
  h_.form.Controls().Surface().on_popup = [&](int x, int y) { popups.emplace_back(face.ScreenX(x), face.ScreenY(y)); };
  const double x = 300.4 * Zoom(), y = 200.6 * Zoom();
  TShiftState right;
  right.right = true;
  face.MouseDown(TMouseButton::Right, right, {x, y, 40 + x, 30 + y});
  face.MouseUp(TMouseButton::Right, {}, {x, y, 40 + x, 30 + y});
  EXPECT_EQ(popups, (std::vector<std::pair<int, int>>{{int(std::floor(40.5 + x)), int(std::floor(30.5 + y))}}));
}

INSTANTIATE_TEST_SUITE_P(Zooms, FacePointerTest,
                         ::testing::Values(Placement{100, 1}, Placement{150, 1}, Placement{200, 1}, Placement{300, 1},
                                           Placement{400, 1}, Placement{100, 2}, Placement{150, 2}),
                         [](const ::testing::TestParamInfo<Placement>& p) {
                           return std::to_string(p.param.zoom) + "percentAtRatio" +
                                  std::to_string(int(p.param.pixel_ratio));
                         });

// Full screen on a 1280 x 1024 screen: the face 1280 wide (scale 1280 / 654),
// 767 high, 128 pixels of surround above and below it.
TEST(FullScreenTest, TheFaceFitsCentredTheSurroundOpensTheMenuAndNothingDrags) {
  MemorySettingsStore store;
  FormHarness h(store);
  h.form.View().SetFullScreen(true);
  FaceView& face = h.form.Face();
  face.Fit(1280, 1024, 1);
  std::vector<std::pair<int, int>> popups;
  h.form.Controls().Surface().on_popup = [&](int x, int y) { popups.emplace_back(face.WindowX(x), face.WindowY(y)); };
  TShiftState held;
  held.left = true;

  // GAME A's centre, (568.5, 53.5) on the face.
  face.MouseDown(TMouseButton::Left, held, {1112.7, 232.7, 1112.7, 232.7});
  EXPECT_FALSE(h.form.Controls()[Puls_GameA].Visible());
  face.MouseUp(TMouseButton::Left, {}, {1112.7, 232.7, 1112.7, 232.7});
  EXPECT_EQ(h.form.State().GameMode, kModeGameA);

  // A right click on the surround above the face.
  TShiftState right;
  right.right = true;
  face.MouseDown(TMouseButton::Right, right, {640, 40, 640, 40});
  face.MouseUp(TMouseButton::Right, {}, {640, 40, 640, 40});
  EXPECT_EQ(popups, (std::vector<std::pair<int, int>>{{640, 40}}));

  // Pressing the LCD and moving moves no window.
  face.MouseDown(TMouseButton::Left, held, {640, 500, 640, 500});
  face.MouseMove(held, {700, 560, 700, 560});
  face.MouseUp(TMouseButton::Left, {}, {700, 560, 700, 560});
  EXPECT_EQ(h.window.Left(), 0);
  EXPECT_EQ(h.window.Top(), 0);
  // Full screen is never stored.
  std::string text;
  EXPECT_FALSE(store.GetText("FullScreen", text));
}

}  // namespace
}  // namespace vorn
