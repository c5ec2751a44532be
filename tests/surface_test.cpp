// Picture controls on a surface: painting order, transparency, mouse routing,
// capture, the popup hook and the deferred repaint area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/image_surface.h"
#include "render/compositor.h"
#include "tests/test_pictures.h"

namespace vorn {
namespace {

// The colours are 0xAARRGGBB with full alpha, and the tests compare them exactly. Green is the
// background given to Compose, so a green pixel means that no control painted there.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;

// A picture of one colour with the left column white.
Picture Striped(int w, int h, PictureKind kind, uint32_t ink, uint32_t lower_left = kWhite) {
  // Pixels are stored row by row, so the pixel at x, y has the index y * w + x and the left column
  // is every w-th entry.
  std::vector<uint32_t> px(size_t(w) * size_t(h), ink);
  for (int y = 0; y < h; ++y) px[size_t(y) * size_t(w)] = kWhite;
  // Written after the white column so that it replaces the column's last pixel. For a 4 by 4
  // picture that is index 12, and the upper rows stay white.
  px[size_t(h - 1) * size_t(w)] = lower_left;
  return Picture(w, h, kind, std::move(px));
}

// Three controls overlap in steps on an 8 by 4 surface: bottom covers columns 0 to 7, middle 2 to
// 5 and top 4 to 7. The order of the Add calls is the stacking order that painting and mouse
// routing are tested against.
class SurfaceTest : public ::testing::Test {
 protected:
  SurfaceTest() : surface_(8, 4) {
    for (auto* c : {&bottom_, &middle_, &top_}) surface_.Add(*c);
    // Discards whatever adding the controls marked as dirty, so a test sees just the changes it
    // makes itself.
    surface_.TakeDirtyAreas();
  }
  std::vector<uint32_t> Paint() {
    // The buffer holds 8 * 4 pixels and starts at 0, which is none of the test colours, so a pixel
    // that Compose never wrote would not pass for the background.
    std::vector<uint32_t> px(32, 0);
    Compose(surface_, Rect{0, 0, 8, 4}, px.data(), 8, kGreen);
    return px;
  }
  ImageSurface surface_;
  TImage bottom_{"bottom", 0, 0, 8, 4};
  TImage middle_{"middle", 2, 0, 4, 4};
  TImage top_{"top", 4, 0, 4, 4};
};

TEST_F(SurfaceTest, LaterControlsPaintOverEarlierAndHiddenOrEmptyPaintNothing) {
  bottom_.SetPicture(Striped(8, 4, PictureKind::Photo, kRed));
  middle_.SetPicture(Striped(4, 4, PictureKind::Photo, kBlack));
  std::vector<uint32_t> px = Paint();
  EXPECT_EQ(px[0], kWhite);  // the photo's own white column, drawn opaque
  EXPECT_EQ(px[1], kRed);
  EXPECT_EQ(px[3], kBlack);  // middle over bottom
  EXPECT_EQ(px[6], kRed);    // top has no picture: bottom shows through
  middle_.SetVisible(false);
  px = Paint();
  EXPECT_EQ(px[3], kRed);
  bottom_.SetVisible(false);
  EXPECT_EQ(Paint()[1], kGreen);  // nothing left but the background
}

TEST_F(SurfaceTest, TransparencyFollowsTheControlAndThePictureKind) {
  bottom_.SetPicture(Striped(8, 4, PictureKind::Photo, kRed));
  // Row 0 of the middle control is examined: its white column lies at surface x = 2 and its ink at
  // x = 3. The lower-left pixel is in row 3, so it affects these two pixels only by choosing the
  // transparent colour. Red is the bottom picture showing through.
  struct Case {
    PictureKind kind;
    uint32_t lower_left;
    bool transparent;
    uint32_t expected_at_white_column;
    uint32_t expected_at_ink;
  };
  const Case cases[] = {
      {PictureKind::Bitmap1, kBlack, true, kRed, kBlack},     // two colours: white is transparent whatever the corner
      {PictureKind::Bitmap8, kWhite, true, kRed, kBlack},     // other bitmaps: the lower-left colour
      {PictureKind::Bitmap8, kBlack, true, kWhite, kRed},     // ... which here is black, so black is left out
      {PictureKind::Photo, kWhite, true, kWhite, kBlack},     // photographs are opaque
      {PictureKind::Bitmap1, kWhite, false, kWhite, kBlack},  // not transparent: everything is drawn
  };
  for (const Case& c : cases) {
    // The same control serves all cases, so both the flag and the picture are set anew each time.
    middle_.SetTransparent(c.transparent);
    middle_.SetPicture(Striped(4, 4, c.kind, kBlack, c.lower_left));
    const std::vector<uint32_t> px = Paint();
    EXPECT_EQ(px[2], c.expected_at_white_column) << int(c.kind) << " " << c.transparent;
    EXPECT_EQ(px[3], c.expected_at_ink);
  }
}

TEST_F(SurfaceTest, APictureIsDrawnAtItsNaturalSizeClippedToTheControl) {
  // The picture is 6 wide and starts at x = 2, so unclipped it would reach column 7. The control
  // ends after column 5, and the picture's 2 rows leave rows 2 and 3 of the control empty.
  middle_.SetPicture(Striped(6, 2, PictureKind::Photo, kBlack));  // wider, lower than the control
  const std::vector<uint32_t> px = Paint();
  EXPECT_EQ(px[5], kBlack);          // row 0, inside the control
  EXPECT_EQ(px[6], kGreen);          // beyond the control's right edge: clipped
  EXPECT_EQ(px[8 * 2 + 3], kGreen);  // below the picture: nothing drawn
}

TEST_F(SurfaceTest, ChangesCollectIntoOneDirtyAreaUntilTaken) {
  int wakes = 0;
  // The callback is expected only when a surface without dirty areas gets its first one. The three
  // real changes below therefore give one wake, and the next would come after the areas are taken.
  surface_.on_dirty = [&] { ++wakes; };
  middle_.SetVisible(false);
  middle_.SetVisible(true);
  top_.SetVisible(false);
  top_.SetVisible(false);  // the same value: no change
  EXPECT_EQ(wakes, 1);
  Rect dirty;
  // The union starts from a default Rect, which must add nothing of its own. Middle spans 2 to 6
  // and top 4 to 8, with the right edge exclusive, which gives 2 to 8.
  for (const Rect& area : surface_.TakeDirtyAreas()) dirty = dirty.United(area);
  EXPECT_EQ(dirty.left, 2);
  EXPECT_EQ(dirty.right, 8);
  EXPECT_TRUE(surface_.TakeDirtyAreas().empty());
}

TEST(DirtyAreasTest, EachChangedControlsRectangleOnceAndTheSpaceBetweenLeftOut) {
  ImageSurface surface(20, 4);
  // As left, top, right, bottom, overlapping is {1, 1, 3, 3} and shares one pixel with left, {0,
  // 0, 2, 2}, while inside lies wholly within left.
  TImage left{"left", 0, 0, 2, 2}, overlapping{"overlapping", 1, 1, 2, 2}, inside{"inside", 0, 0, 1, 1};
  TImage right{"right", 10, 0, 2, 2};
  for (TImage* c : {&left, &overlapping, &inside, &right}) surface.Add(*c);
  surface.TakeDirtyAreas();
  int wakes = 0;
  surface.on_dirty = [&] { ++wakes; };
  // The order of these calls matters, since the areas are expected in the order of first change.
  // The second change of left adds no further entry, and overlapping stays separate although it
  // shares a pixel with left.
  left.SetVisible(false);
  right.SetVisible(false);
  inside.SetVisible(false);
  overlapping.SetVisible(false);
  left.SetVisible(true);
  EXPECT_EQ(wakes, 1);
  std::vector<std::vector<int>> areas;
  for (const Rect& r : surface.TakeDirtyAreas()) areas.push_back({r.left, r.top, r.right, r.bottom});
  EXPECT_EQ(areas, (std::vector<std::vector<int>>{{0, 0, 2, 2}, {10, 0, 12, 2}, {1, 1, 3, 3}}))
      << "one within another is left out";
  EXPECT_TRUE(surface.TakeDirtyAreas().empty());
}

// The first two join to {0, 0, 8, 8}. That now overlaps {7, 0, 9, 2}, giving {0, 0, 9, 8}, so one
// pass over the original pairs would not be enough. {8, 8, 8, 9} has no width and is dropped.
TEST(JoinedTest, OverlappingRectanglesBecomeOneUntilNoneOverlap) {
  // The third overlaps the first only once the second has joined it.
  const std::vector<Rect> joined =
      Joined({Rect{0, 0, 4, 4}, Rect{3, 3, 8, 8}, Rect{7, 0, 9, 2}, Rect{8, 8, 8, 9}, Rect{20, 0, 22, 2}});
  ASSERT_EQ(joined.size(), 2u) << "the empty one is left out";
  EXPECT_EQ(std::vector<int>({joined[0].left, joined[0].top, joined[0].right, joined[0].bottom}),
            std::vector<int>({0, 0, 9, 8}));
  EXPECT_EQ(std::vector<int>({joined[1].left, joined[1].top, joined[1].right, joined[1].bottom}),
            std::vector<int>({20, 0, 22, 2}));
  // Right edges are exclusive, so a rectangle ending at 2 and one starting at 2 share no pixel.
  EXPECT_EQ(Joined({Rect{0, 0, 2, 2}, Rect{2, 0, 4, 2}}).size(), 2u) << "rectangles that only touch stay apart";
}

// Every control logs its events with its name and the coordinates it was given, so one list shows
// both who received an event and in what order. The popup hook writes to the same list, which lets
// tests check its place among the events.
class MouseTest : public SurfaceTest {
 protected:
  MouseTest() {
    for (TImage* c : {&bottom_, &middle_, &top_}) {
      c->OnMouseDown = [this](TImage& s, TMouseButton, TShiftState, int x, int y) { Log("down", s, x, y); };
      c->OnMouseMove = [this](TImage& s, TShiftState, int x, int y) { Log("move", s, x, y); };
      c->OnMouseUp = [this](TImage& s, TMouseButton, TShiftState, int x, int y) { Log("up", s, x, y); };
    }
    surface_.on_popup = [this](int x, int y) {
      log_.push_back("popup " + std::to_string(x) + "," + std::to_string(y));
    };
  }
  void Log(const char* what, TImage& s, int x, int y) {
    log_.push_back(std::string(what) + " " + s.Name() + " " + std::to_string(x) + "," + std::to_string(y));
  }
  std::vector<std::string> log_;
};

TEST_F(MouseTest, TopmostVisibleControlGetsTheEventInItsOwnCoordinates) {
  // Each control subtracts its own left edge: x = 5 becomes 1 in top at 4, 3 in middle at 2 and 5
  // in bottom at 0.
  surface_.MouseMove({}, 5, 1);  // top has no picture but still receives it
  top_.SetVisible(false);
  surface_.MouseMove({}, 5, 1);
  middle_.SetVisible(false);
  surface_.MouseMove({}, 5, 1);
  EXPECT_EQ(log_, (std::vector<std::string>{"move top 1,1", "move middle 3,1", "move bottom 5,1"}));
}

TEST_F(MouseTest, PressCapturesUntilReleaseEvenWhenTheControlHidesItself) {
  // Replaces the fixture's handler, so it has to do the logging itself before it hides the
  // control.
  top_.OnMouseDown = [this](TImage& s, TMouseButton, TShiftState, int x, int y) {
    Log("down", s, x, y);
    s.SetVisible(false);
  };
  surface_.MouseDown(TMouseButton::Left, {}, 6, 2);
  // Top keeps the capture although it is hidden and the pointer has left it. Its coordinates go
  // negative, 1 - 4 = -3, so a handler must not assume a point within the control.
  surface_.MouseMove({}, 1, 0);  // outside top, over bottom
  surface_.MouseUp(TMouseButton::Left, {}, 1, 0);
  surface_.MouseMove({}, 1, 0);  // capture is over
  EXPECT_EQ(log_, (std::vector<std::string>{"down top 2,2", "move top -3,0", "up top -3,0", "move bottom 1,0"}));
}

// Only a left press captures. Right presses, their releases and the moves
// while no left press holds the capture go to the control under the pointer,
// also while the left button is held.
struct MouseStep {
  enum Kind { Down, Move, Up } kind;
  // Used for Down and Up only. MouseMove takes no button, so the value in a Move step has no
  // effect.
  TMouseButton button;
  int x, y;
};

struct ButtonSequence {
  const char* label;
  std::vector<MouseStep> steps;
  std::vector<std::string> log;
};

TEST_F(MouseTest, OnlyTheLeftButtonCaptures) {
  using enum MouseStep::Kind;
  constexpr TMouseButton L = TMouseButton::Left;
  constexpr TMouseButton R = TMouseButton::Right;
  // In the last case the right release at 3,1 reaches middle and opens the popup while top still
  // holds the left capture. The move that follows goes to top again, as -1,1, so a right release
  // must not end the capture.
  const ButtonSequence cases[] = {
      {"left only",
       {{Down, L, 6, 2}, {Move, L, 1, 0}, {Up, L, 1, 0}, {Move, L, 1, 0}},
       {"down top 2,2", "move top -3,0", "up top -3,0", "move bottom 1,0"}},
      {"right only",
       {{Down, R, 6, 2}, {Move, R, 1, 0}, {Up, R, 1, 0}},
       {"down top 2,2", "move bottom 1,0", "up bottom 1,0", "popup 1,0"}},
      {"right held then left",
       {{Down, R, 3, 1}, {Down, L, 6, 2}, {Move, L, 1, 0}, {Up, L, 1, 0}, {Move, R, 3, 1}, {Up, R, 3, 1}},
       {"down middle 1,1", "down top 2,2", "move top -3,0", "up top -3,0", "move middle 1,1", "up middle 1,1",
        "popup 3,1"}},
      {"left held then right",
       {{Down, L, 6, 2}, {Down, R, 1, 0}, {Up, R, 3, 1}, {Move, L, 3, 1}, {Up, L, 3, 1}, {Move, L, 3, 1}},
       {"down top 2,2", "down bottom 1,0", "up middle 1,1", "popup 3,1", "move top -1,1", "up top -1,1",
        "move middle 1,1"}},
  };
  for (const ButtonSequence& c : cases) {
    // Only the log is reset between cases, while the surface is shared. A sequence with a left
    // press must therefore also release it, or the capture would carry over into the next case.
    log_.clear();
    for (const MouseStep& step : c.steps) {
      switch (step.kind) {
        case Down:
          surface_.MouseDown(step.button, {}, step.x, step.y);
          break;
        case Move:
          surface_.MouseMove({}, step.x, step.y);
          break;
        case Up:
          surface_.MouseUp(step.button, {}, step.x, step.y);
          break;
      }
    }
    EXPECT_EQ(log_, c.log) << c.label;
  }
}

// The control must get its release before the popup opens. It sees the point in its own
// coordinates, 3 - 2 = 1, while the popup hook gets the surface's 3,3.
TEST_F(MouseTest, RightReleaseIsDeliveredThenOpensThePopupAtThePointer) {
  surface_.MouseDown(TMouseButton::Right, {}, 3, 3);
  surface_.MouseUp(TMouseButton::Right, {}, 3, 3);
  EXPECT_EQ(log_, (std::vector<std::string>{"down middle 1,3", "up middle 1,3", "popup 3,3"}));
}

}  // namespace
}  // namespace vorn
