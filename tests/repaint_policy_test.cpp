// The repaint policy both front ends paint by: which device areas a change
// repaints, at which scale, with the shadow's reach, and when the next frame
// of turning segments is due.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "display/lcd_segments.h"
#include "display/main_controls.h"
#include "display/plain_pictures.h"
#include "render/device_rect.h"
#include "render/repaint_policy.h"
#include "render/shadow_mask.h"

namespace vorn {
namespace {

using Sides = std::array<int, 4>;
std::vector<Sides> SidesOf(const std::vector<Rect>& rects) {
  std::vector<Sides> sides;
  for (const Rect& r : rects) sides.push_back({r.left, r.top, r.right, r.bottom});
  return sides;
}

// The pixels a set of rectangles covers, and whether any is covered twice.
std::set<std::pair<int, int>> Covered(const std::vector<Rect>& rects, bool& twice) {
  std::set<std::pair<int, int>> pixels;
  twice = false;
  for (const Rect& r : rects) {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) twice |= !pixels.insert({x, y}).second;
    }
  }
  return pixels;
}

TEST(DisjointTest, CoversWhatTheRectanglesCoverWithNoPixelTwice) {
  const std::vector<std::vector<Rect>> cases = {
      {},
      {{0, 0, 4, 4}},
      {{0, 0, 4, 4}, {0, 0, 4, 4}},
      {{0, 0, 4, 4}, {2, 2, 6, 6}},
      {{0, 0, 10, 10}, {3, 3, 5, 5}},                            // one within another
      {{3, 3, 5, 5}, {0, 0, 10, 10}},                            // and the other way round
      {{0, 4, 10, 6}, {4, 0, 6, 10}},                            // a cross
      {{0, 0, 3, 3}, {5, 5, 8, 8}, {2, 2, 6, 6}, {1, 1, 1, 9}},  // one empty
  };
  for (const std::vector<Rect>& rects : cases) {
    bool twice_before = false, twice_after = false;
    const std::set<std::pair<int, int>> before = Covered(rects, twice_before);
    const std::vector<Rect> disjoint = Disjoint(rects);
    EXPECT_EQ(Covered(disjoint, twice_after), before) << rects.size() << " rectangles";
    EXPECT_FALSE(twice_after) << rects.size() << " rectangles";
    for (const Rect& r : disjoint) EXPECT_FALSE(r.Empty());
  }
  // A rectangle meeting none before it stays whole.
  EXPECT_EQ(SidesOf(Disjoint({{0, 0, 4, 4}, {6, 0, 9, 4}})), (std::vector<Sides>{{0, 0, 4, 4}, {6, 0, 9, 4}}));
}

// The main window's controls and LCD, with a repaint policy over them.
class RepaintPolicyTest : public ::testing::Test {
 protected:
  RepaintPolicyTest() : lcd_(LcdSegments(controls_), LcdScreenRect()), policy_(controls_.Surface(), lcd_) {
    controls_.LoadPictures(PlainPicture);  // a segment is lit while shown with a picture
    policy_.on_pending = [this] { ++pending_; };
  }

  Rect ControlRect(ControlId id) const { return vorn::ControlRect(controls_[id]); }

  MainControls controls_;
  LcdModel lcd_;
  RepaintPolicy policy_;
  int pending_ = 0;
};

TEST_F(RepaintPolicyTest, AtFirstAndAtANewScaleAllOfTheFaceIsPainted) {
  EXPECT_EQ(SidesOf(policy_.Take(0)), (std::vector<Sides>{{0, 0, kMainWidth, kMainHeight}}));
  EXPECT_TRUE(policy_.Take(1).empty());
  policy_.SetScale(1);  // the scale in use: nothing to paint
  EXPECT_TRUE(policy_.Take(2).empty());
  EXPECT_EQ(pending_, 0);
  policy_.SetScale(1.5);
  EXPECT_EQ(pending_, 1);
  EXPECT_EQ(SidesOf(policy_.Take(3)), (std::vector<Sides>{{0, 0, 981, 588}}));
}

TEST_F(RepaintPolicyTest, AChangedControlIsPaintedAtItsDeviceRectangleOnceAskedFor) {
  policy_.SetScale(2);
  policy_.Take(0);
  pending_ = 0;
  controls_[Im_WolfE].SetVisible(!controls_[Im_WolfE].Visible());
  controls_[Im_GameA].SetVisible(!controls_[Im_GameA].Visible());
  EXPECT_EQ(pending_, 1) << "one call for all the changes before the next Take";
  EXPECT_EQ(SidesOf(policy_.Take(10)),
            SidesOf({DeviceRect(ControlRect(Im_WolfE), 2), DeviceRect(ControlRect(Im_GameA), 2)}));
  EXPECT_TRUE(policy_.Take(11).empty());
  controls_[Im_WolfE].SetVisible(!controls_[Im_WolfE].Visible());
  EXPECT_EQ(pending_, 2);
}

TEST_F(RepaintPolicyTest, WithTheShadowAChangeAlsoPaintsTheShadowsReachOnTheBackingAlone) {
  const double scale = 1.5;
  policy_.SetScale(scale);
  lcd_.SetLook(LcdLook{0, true, 0});
  policy_.Take(0);
  // The upper-left wolf's shadow reaches beyond its own rectangle, within
  // the screen's backing.
  controls_[Im_WolfW].SetVisible(!controls_[Im_WolfW].Visible());
  const Rect device = DeviceRect(ControlRect(Im_WolfW), scale);
  const Rect reach = WithShadowAt(device, scale).Intersected(DeviceRect(LcdScreenRect(), scale));
  bool twice = false;
  const std::set<std::pair<int, int>> painted = Covered(policy_.Take(5), twice);
  EXPECT_FALSE(twice);
  bool unused = false;
  EXPECT_EQ(painted, Covered({device, reach}, unused));
  EXPECT_GT(reach.right, device.right);

  // A button outside the screen: its own rectangle only, its shadow's reach
  // being off the backing.
  controls_[Puls_GameA].SetVisible(!controls_[Puls_GameA].Visible());
  EXPECT_EQ(SidesOf(policy_.Take(6)), SidesOf({DeviceRect(ControlRect(Puls_GameA), scale)}));
}

TEST_F(RepaintPolicyTest, NotedAreasArePaintedAndANewLookPaintsAll) {
  policy_.Take(0);
  policy_.Note(Rect{268, 327, 388, 343});
  EXPECT_EQ(pending_, 1);
  EXPECT_EQ(SidesOf(policy_.Take(1)), (std::vector<Sides>{{268, 327, 388, 343}}));
  policy_.Note(Rect{600, 380, 700, 400});  // cut to the face
  policy_.NoteAll();
  EXPECT_EQ(pending_, 2);
  EXPECT_EQ(SidesOf(policy_.Take(2)), (std::vector<Sides>{{0, 0, kMainWidth, kMainHeight}}));
}

TEST_F(RepaintPolicyTest, TurningSegmentsAreDrawnAtTheirStepsAtMostThirtyTimesASecond) {
  lcd_.SetLook(LcdLook{0, false, 120});
  policy_.Take(0);
  double due = 0;
  EXPECT_FALSE(policy_.NextFrame(0, 60, due)) << "nothing turns";
  controls_[Im_WolfE].SetVisible(!controls_[Im_WolfE].Visible());
  EXPECT_EQ(SidesOf(policy_.Take(1000)), SidesOf({ControlRect(Im_WolfE)}));
  // The frame cap: a frame period from now at the least, the screen's when
  // it refreshes less often than 30 times a second.
  ASSERT_TRUE(policy_.NextFrame(1000, 60, due));
  EXPECT_GE(due, 1000 + 1000.0 / 30);
  ASSERT_TRUE(policy_.NextFrame(1000, 20, due));
  EXPECT_GE(due, 1000 + 1000.0 / 20);
  ASSERT_TRUE(policy_.NextFrame(1000, 0, due));  // refresh unknown
  EXPECT_GE(due, 1000 + 1000.0 / 30);
  // And never before the segment next needs drawing.
  EXPECT_GE(due, lcd_.NextDrawing());
  EXPECT_EQ(SidesOf(policy_.Take(due)), SidesOf({ControlRect(Im_WolfE)}));
  // The turn ends: painted once more, then no frame is due.
  EXPECT_FALSE(policy_.Take(1000 + 1.7 * 120 + 1).empty());
  EXPECT_FALSE(policy_.NextFrame(1300, 60, due));
  EXPECT_TRUE(policy_.Take(1400).empty());
}

}  // namespace
}  // namespace vorn
