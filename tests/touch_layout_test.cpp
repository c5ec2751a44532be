// The page's layouts on phones and tablets of common sizes, with and
// without notches: what a thumb needs (touch areas of the least sizes, apart,
// on their own buttons, clear of the screen's edges and of the page's bar)
// and what the eye needs (the LCD screen across the width when upright, the
// whole face when sideways, nothing drawn off the screen).
#include "web/core/touch_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/main_controls.h"
#include "display/pause_mark.h"

namespace vorn {
namespace {

struct Case {
  const char* name;
  PageViewport viewport;
};

// CSS pixels; the insets as the phones' browsers report them.
const Case kUpright[] = {
    {"small phone", {360, 740, 0, 0, 0, 0, true}},
    {"phone", {390, 844, 0, 0, 0, 0, true}},
    {"phone with a notch", {390, 844, 0, 47, 0, 34, true}},
    {"large phone with an island", {430, 932, 0, 59, 0, 34, true}},
    {"phone with a home button", {375, 667, 0, 20, 0, 0, true}},
    {"tablet", {768, 1024, 0, 24, 0, 20, true}},
};
const Case kSideways[] = {
    {"small phone", {740, 360, 0, 0, 0, 0, true}},
    {"phone", {844, 390, 0, 0, 0, 0, true}},
    {"phone with a notch", {844, 390, 47, 0, 47, 21, true}},
    {"large phone with an island", {932, 430, 59, 0, 59, 21, true}},
    {"tablet", {1024, 768, 0, 24, 0, 20, true}},
};

LayoutBox SafeArea(const PageViewport& v) {
  return {v.safe_left, v.safe_top, v.width - v.safe_left - v.safe_right, v.height - v.safe_top - v.safe_bottom};
}

bool Contains(const LayoutBox& outer, const LayoutBox& inner) {
  constexpr double kSlack = 1e-9;
  return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack &&
         inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

bool IsMove(ControlId control) {
  return control == Puls_NW || control == Puls_SW || control == Puls_NE || control == Puls_SE;
}

// Where control `control`'s own rectangle shows, through the piece whose
// source holds it (the last such: pieces are painted in order).
bool Shown(const PageLayout& layout, ControlId control, LayoutBox& shown) {
  const ControlSpec& spec = kCatalogue[control];
  const LayoutBox box{double(spec.left), double(spec.top), double(spec.width), double(spec.height)};
  bool found = false;
  for (const FacePiece& piece : layout.pieces) {
    if (!Contains(piece.source, box)) continue;
    const double sx = piece.place.width / piece.source.width;
    const double sy = piece.place.height / piece.source.height;
    shown = {piece.place.left + (box.left - piece.source.left) * sx,
             piece.place.top + (box.top - piece.source.top) * sy, box.width * sx, box.height * sy};
    found = true;
  }
  return found;
}

// What holds for every touch layout.
void ExpectTouchable(const Case& c, const PageLayout& layout, double least_move) {
  SCOPED_TRACE(c.name);
  const LayoutBox safe = SafeArea(c.viewport);
  ASSERT_EQ(layout.targets.size(), 9u) << "every button of the face can be touched";
  EXPECT_TRUE(Contains(safe, layout.bar)) << "the page's buttons are clear of the edges";
  for (size_t i = 0; i < layout.targets.size(); ++i) {
    const TouchTarget& target = layout.targets[i];
    const std::string name(kCatalogue[target.control].name);
    SCOPED_TRACE(name);
    const double least = IsMove(target.control) ? least_move : kButtonTarget;
    EXPECT_GE(target.area.width, least);
    EXPECT_GE(target.area.height, least);
    EXPECT_TRUE(Contains(safe, target.area)) << "clear of the screen's edges";
    EXPECT_FALSE(target.area.Meets(layout.bar)) << "clear of the page's own buttons";
    LayoutBox art;
    ASSERT_TRUE(Shown(layout, target.control, art)) << "the button is drawn";
    EXPECT_TRUE(target.area.Holds(art.centre_x(), art.centre_y())) << "the area is over its own button";
    for (size_t j = i + 1; j < layout.targets.size(); ++j) {
      EXPECT_FALSE(target.area.Meets(layout.targets[j].area))
          << "overlaps " << kCatalogue[layout.targets[j].control].name;
    }
  }
  for (const FacePiece& piece : layout.pieces) {
    EXPECT_TRUE(Contains({0, 0, kMainWidth, kMainHeight}, piece.source)) << "cut from the face";
  }
}

TEST(TouchLayout, AMouseKeepsTheDesktopLayout) {
  for (const Case& c : kUpright) {
    PageViewport mouse = c.viewport;
    mouse.coarse_pointer = false;
    const PageLayout layout = LayOutPage(mouse);
    EXPECT_EQ(layout.kind, LayoutKind::kDesktop) << c.name;
    EXPECT_TRUE(layout.pieces.empty() && layout.targets.empty()) << c.name;
  }
}

TEST(TouchLayout, UprightTheScreenSpansTheWidthAndTheButtonsAreForThumbs) {
  for (const Case& c : kUpright) {
    const PageLayout layout = LayOutPage(c.viewport);
    ASSERT_EQ(layout.kind, LayoutKind::kPortrait) << c.name;
    ExpectTouchable(c, layout, kPortraitMoveTarget);
    for (const FacePiece& piece : layout.pieces) {
      EXPECT_TRUE(Contains({0, 0, c.viewport.width, c.viewport.height}, piece.place)) << c.name << ": on the screen";
    }
    LayoutBox screen;
    ASSERT_TRUE(Shown(layout, Im_SchermoTop, screen)) << c.name;
    EXPECT_GE(screen.width, 0.9 * c.viewport.width) << c.name;
    EXPECT_GE(screen.top, c.viewport.safe_top) << c.name << ": below the notch";
    for (const PauseMarkLook& look : {kPauseMark, kReplayMark}) {
      const LayoutBox mark{double(look.left), double(look.top), double(look.width), double(look.height)};
      EXPECT_TRUE(std::any_of(layout.pieces.begin() + 1, layout.pieces.end(),
                              [&](const FacePiece& piece) { return Contains(piece.source, mark); }))
          << c.name << ": the " << look.text << " mark shows";
    }
    // The buttons are below the screen, and their pieces lie apart.
    for (const TouchTarget& target : layout.targets) {
      EXPECT_GE(target.area.top, screen.bottom()) << c.name << " " << kCatalogue[target.control].name;
    }
    std::vector<LayoutBox> buttons;
    for (const FacePiece& piece : layout.pieces) {
      for (const TouchTarget& target : layout.targets) {
        const ControlSpec& spec = kCatalogue[target.control];
        if (Contains(piece.source, {double(spec.left), double(spec.top), double(spec.width), double(spec.height)})) {
          buttons.push_back(piece.place);
          break;
        }
      }
    }
    ASSERT_EQ(buttons.size(), 9u) << c.name << ": a piece for each button";
    for (size_t i = 0; i < buttons.size(); ++i) {
      for (size_t j = i + 1; j < buttons.size(); ++j) EXPECT_FALSE(buttons[i].Meets(buttons[j])) << c.name;
    }
  }
}

TEST(TouchLayout, UprightTheMoveButtonsSitAsOnTheHandheld) {
  const PageLayout layout = LayOutPage(kUpright[1].viewport);
  LayoutBox nw, sw, ne, se;
  ASSERT_TRUE(Shown(layout, Puls_NW, nw) && Shown(layout, Puls_SW, sw) && Shown(layout, Puls_NE, ne) &&
              Shown(layout, Puls_SE, se));
  EXPECT_LT(nw.bottom(), sw.top);
  EXPECT_LT(ne.bottom(), se.top);
  EXPECT_LT(nw.right(), ne.left);
  EXPECT_LT(sw.right(), se.left);
  const double middle = kUpright[1].viewport.width / 2;
  EXPECT_LT(nw.right(), middle);
  EXPECT_GT(ne.left, middle);
}

TEST(TouchLayout, SidewaysTheWholeFaceFitsBesideTheBar) {
  for (const Case& c : kSideways) {
    const PageLayout layout = LayOutPage(c.viewport);
    ASSERT_EQ(layout.kind, LayoutKind::kLandscape) << c.name;
    ExpectTouchable(c, layout, kLandscapeMoveTarget);
    ASSERT_EQ(layout.pieces.size(), 1u) << c.name;
    const FacePiece& face = layout.pieces.front();
    EXPECT_EQ(face.source.width, kMainWidth);
    EXPECT_EQ(face.source.height, kMainHeight);
    EXPECT_NEAR(face.place.width / face.place.height, double(kMainWidth) / kMainHeight, 1e-9) << c.name;
    // Clear of the notches at the sides; the art may run under a home
    // indicator, not the touch areas (checked above), and on a low screen
    // its rim may be cut off, not the screen or a button.
    const LayoutBox safe = SafeArea(c.viewport);
    EXPECT_GE(face.place.left, safe.left) << c.name;
    EXPECT_LE(face.place.right(), safe.right()) << c.name;
    for (const ControlId shown :
         {Im_SchermoTop, Puls_NW, Puls_SW, Puls_NE, Puls_SE, Puls_GameA, Puls_GameB, Puls_Time, Puls_ACL, Puls_Alarm}) {
      LayoutBox art;
      ASSERT_TRUE(Shown(layout, shown, art));
      EXPECT_TRUE(Contains({0, 0, c.viewport.width, c.viewport.height}, art))
          << c.name << ": " << kCatalogue[shown].name << " on the screen";
    }
    EXPECT_FALSE(face.place.Meets(layout.bar)) << c.name;
    EXPECT_TRUE(face.place.width >= safe.width - 64 - 1e-9 || face.place.height >= c.viewport.height - 1e-9)
        << c.name << ": as large as it fits";
  }
}

}  // namespace
}  // namespace vorn
