// The looks of a real LCD: unlit segments, the segments' shadow and the
// crystal's response, drawn over the program's own pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "codecs/picture_file.h"
#include "display/lcd_segments.h"
#include "display/segments.h"
#include "render/compositor.h"
#include "render/device_rect.h"
#include "render/shadow_mask.h"

namespace vorn {
namespace {

int Luma(uint32_t p) { return int((((p >> 16) & 0xFF) * 299 + ((p >> 8) & 0xFF) * 587 + (p & 0xFF) * 114) / 1000); }

// The main window with the program's pictures, showing the wolf at the
// upper left and nothing else lit; its LCD drawn with a look.
class LcdLookTest : public ::testing::Test {
 protected:
  LcdLookTest() : lcd_(LcdSegments(controls_), LcdScreenRect()) {
    const std::string folder = std::string(VORN_RUN_DIR) + "/pictures";
    const std::vector<std::string> missing = controls_.LoadPictures([&](const ControlSpec& spec) {
      Result<Picture> loaded = LoadPictureFile(PictureFileName(folder, spec));
      return loaded.ok() ? loaded.value() : Picture{};
    });
    EXPECT_TRUE(missing.empty());
    controls_[Im_Miss3].SetPicture(controls_[Im_Miss2].GetPicture());
    segments_.Bind(controls_);
    segments_.SvuotaSchermo();
    segments_.MostraChar(1);
  }

  std::vector<uint32_t> Paint(const LcdLook& look) {
    lcd_.SetLook(look);
    std::vector<uint32_t> pixels(size_t(kMainWidth) * kMainHeight);
    static const PictureCache kAsTheyAre;
    LcdBacking backing;
    lcd_.Commit(0);
    Compose(controls_.Surface(), Drawing{kAsTheyAre, &lcd_, &backing, 0}, Rect{0, 0, kMainWidth, kMainHeight},
            pixels.data(), kMainWidth);
    return pixels;
  }

  // The mean of before - after over the ink pixels of `id`'s picture,
  // standing at `place`'s rectangle.
  double Darkening(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, ControlId id,
                   ControlId place) {
    const Picture& p = controls_[id].GetPicture();
    uint32_t key = 0;
    p.TransparentColor(key);
    const TImage& at = controls_[place];
    double sum = 0;
    int count = 0;
    for (int y = 0; y < p.Height(); ++y) {
      for (int x = 0; x < p.Width(); ++x) {
        if (p.Pixel(x, y) == key) continue;
        const size_t i = size_t(at.Top() + y) * kMainWidth + size_t(at.Left() + x);
        sum += Luma(before[i]) - Luma(after[i]);
        ++count;
      }
    }
    return sum / count;
  }

  MainControls controls_;
  Segments segments_;
  LcdModel lcd_;
};

TEST_F(LcdLookTest, UnlitSegmentsAt15PercentDarkenHiddenInkVisiblyButFarLessThanLitInk) {
  const std::vector<uint32_t> plain = Paint(LcdLook{});
  const std::vector<uint32_t> unlit = Paint(LcdLook{0.15, false, 0});
  controls_[Im_WolfW].SetVisible(false);
  const std::vector<uint32_t> backing = Paint(LcdLook{});

  const double lit = Darkening(backing, plain, Im_WolfW, Im_WolfW);
  const double hidden = Darkening(plain, unlit, Im_WolfE, Im_WolfE);
  const double digit = Darkening(plain, unlit, Im_Num8, Im_NumPos1);  // a blank position: a faint 8
  EXPECT_GT(lit, 100) << "lit ink stands out on the backing";
  EXPECT_GT(hidden, 10) << "unlit ink is to be seen";
  EXPECT_LT(hidden, lit / 4) << "unlit ink is far fainter than lit ink";
  EXPECT_GT(digit, 10);
  EXPECT_LT(digit, lit / 4);
  EXPECT_EQ(Darkening(plain, unlit, Im_WolfW, Im_WolfW), 0) << "lit ink stays as it is";
  // Nothing but the screen changes: the face around it, the glyph sources
  // below it.
  for (const auto& [x, y] : {std::pair{100, 100}, std::pair{568, 53}, std::pair{5, 370}}) {
    EXPECT_EQ(plain[size_t(y) * kMainWidth + size_t(x)], unlit[size_t(y) * kMainWidth + size_t(x)]) << x << "," << y;
  }
}

TEST_F(LcdLookTest, TheShadowFallsDownAndRightOfTheInkOnTheScreenOnly) {
  const std::vector<uint32_t> plain = Paint(LcdLook{});
  const std::vector<uint32_t> shadowed = Paint(LcdLook{0, true, 0});
  // Around the wolf's ink, off its ink: the backing darkens more where the
  // ink lies above and left than where it lies below and right.
  const Picture& wolf = controls_[Im_WolfW].GetPicture();
  const TImage& at = controls_[Im_WolfW];
  double below = 0, above = 0;
  int below_count = 0, above_count = 0, changed_outside = 0;
  for (int y = 2; y < wolf.Height() - 2; ++y) {
    for (int x = 2; x < wolf.Width() - 2; ++x) {
      const bool ink = wolf.Pixel(x, y) != 0xFFFFFFFFu;
      const bool ink_above_left = wolf.Pixel(x - 1, y - 2) != 0xFFFFFFFFu;
      const bool ink_below_right = wolf.Pixel(x + 1, y + 2) != 0xFFFFFFFFu;
      const size_t i = size_t(at.Top() + y) * kMainWidth + size_t(at.Left() + x);
      const int darkening = Luma(plain[i]) - Luma(shadowed[i]);
      if (!ink && ink_above_left && !ink_below_right) {
        below += darkening;
        ++below_count;
      }
      if (!ink && ink_below_right && !ink_above_left) {
        above += darkening;
        ++above_count;
      }
    }
  }
  below /= below_count;
  above /= above_count;
  for (size_t i = 0; i < plain.size(); ++i) {
    const int x = int(i % kMainWidth), y = int(i / kMainWidth);
    const Rect screen = LcdScreenRect();
    const bool inside = x >= screen.left && x < screen.right && y >= screen.top && y < screen.bottom;
    if (!inside && plain[i] != shadowed[i]) ++changed_outside;
  }
  EXPECT_GT(below, 2 * above) << below << " below and right, " << above << " above and left";
  EXPECT_GT(below, 10) << "the shadow is to be seen";
  EXPECT_EQ(changed_outside, 0);
}

// A segment of 4 x 3 pixels of ink, and the crystal with a 60 ms response.
class LcdResponseTest : public ::testing::Test {
 protected:
  LcdResponseTest() : lcd_({LcdSegment{&segment_, &segment_}}, Rect{0, 0, 50, 50}) {
    segment_.SetPicture(Picture(4, 3, PictureKind::Bitmap1, std::vector<uint32_t>(12, 0xFF000000u)));
    lcd_.SetLook(LcdLook{0, false, 60});
  }
  LcdInk InkAt(double now) {
    LcdInk ink;
    EXPECT_TRUE(lcd_.Ink(segment_, now, ink));
    return ink;
  }

  TImage segment_{"segment", 10, 20, 4, 3};
  LcdModel lcd_;
};

TEST_F(LcdResponseTest, InkFadesToATenthInTheResponseTimeAndDarkensTwiceAsFast) {
  segment_.SetVisible(false);
  lcd_.Commit(1000);
  ASSERT_TRUE(lcd_.Turning());
  EXPECT_TRUE(InkAt(1000).lit->Empty());
  EXPECT_DOUBLE_EQ(InkAt(1000).going, 1);
  EXPECT_NEAR(InkAt(1060).going, 0.1, 1e-9);
  EXPECT_NEAR(InkAt(1030).going, std::sqrt(0.1), 1e-9);

  // Turned on again at 1030: it darkens from what is left, to 90 % of the
  // way in half the response time.
  segment_.SetVisible(true);
  lcd_.Commit(1030);
  const double left = std::sqrt(0.1);
  EXPECT_NEAR(InkAt(1030).kept, left, 1e-9);
  EXPECT_NEAR(InkAt(1060).kept, left + (1 - left) * 0.9, 1e-9);
}

TEST_F(LcdResponseTest, OnlyTurningSegmentsAreRepaintedAndOnlyWhileTheyTurn) {
  lcd_.Commit(0);
  EXPECT_FALSE(lcd_.Turning());
  // Hidden and shown again before anything is shown: nothing turns.
  segment_.SetVisible(false);
  segment_.SetVisible(true);
  lcd_.Commit(10);
  EXPECT_FALSE(lcd_.Turning());

  segment_.SetVisible(false);
  lcd_.Commit(100);
  const Rect rect{10, 20, 14, 23};
  std::vector<Rect> turning = lcd_.TakeTurning(150);
  ASSERT_EQ(turning.size(), 1u);
  EXPECT_EQ(std::vector<int>({turning[0].left, turning[0].top, turning[0].right, turning[0].bottom}),
            std::vector<int>({rect.left, rect.top, rect.right, rect.bottom}));
  EXPECT_TRUE(lcd_.Turning());
  // Not drawn again before its ink has moved by a visible step, and due
  // when it will have.
  EXPECT_TRUE(lcd_.TakeTurning(151).empty());
  const double due = lcd_.NextDrawing();
  EXPECT_GT(due, 151);
  EXPECT_LT(InkAt(150).going - InkAt(due).going, kTurnStep + 1e-9);
  EXPECT_TRUE(lcd_.TakeTurning(due - 0.5).empty());
  EXPECT_EQ(lcd_.TakeTurning(due + 0.01).size(), 1u);
  // Gone (under 2 %) after 1.7 times the response: drawn one last time.
  EXPECT_LT(InkAt(100 + 60 * 1.7).going, 0.02);
  EXPECT_EQ(lcd_.TakeTurning(100 + 60 * 1.7).size(), 1u);
  EXPECT_FALSE(lcd_.Turning());
  EXPECT_TRUE(lcd_.TakeTurning(300).empty());
  EXPECT_TRUE(InkAt(300).fading->Empty());
}

// The area a repaint gives a segment's shadow holds every pixel the shadow
// darkens, and not much more, at each scale.
TEST(ShadowReachTest, TheShadowsReachHoldsItsMaskWithinAPixel) {
  const Rect face{10, 20, 19, 30};  // an egg's size
  for (double scale : {1.0, 1.5, 2.0, 3.0, 4.0}) {
    const Rect device = DeviceRect(face, scale);
    std::vector<uint32_t> ink(size_t(device.Width()) * size_t(device.Height()), 0xFF000000u);
    ink.back() = 0xFFFFFFFFu;
    const ShadowMask mask =
        MakeShadowMask(Picture(device.Width(), device.Height(), PictureKind::Bitmap1, std::move(ink)), scale);
    Rect darkened;  // where the mask is not 0, from the picture's corner
    for (int y = 0; y < mask.place.Height(); ++y) {
      for (int x = 0; x < mask.place.Width(); ++x) {
        if (mask.alpha[size_t(y) * size_t(mask.place.Width()) + size_t(x)] == 0) continue;
        darkened = darkened.United(
            Rect{mask.place.left + x, mask.place.top + y, mask.place.left + x + 1, mask.place.top + y + 1});
      }
    }
    darkened = Rect{darkened.left + device.left, darkened.top + device.top, darkened.right + device.left,
                    darkened.bottom + device.top};
    const Rect reach = WithShadowAt(device, scale);
    EXPECT_TRUE(reach.Contains(darkened)) << scale;
    EXPECT_LE(darkened.left - reach.left, 1) << scale;
    EXPECT_LE(darkened.top - reach.top, 1) << scale;
    EXPECT_LE(reach.right - darkened.right, 1) << scale;
    EXPECT_LE(reach.bottom - darkened.bottom, 1) << scale;
  }
}

}  // namespace
}  // namespace vorn
