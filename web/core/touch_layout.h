// Where the page puts the handheld on a screen, and where a finger presses
// each of its buttons.
//
// A desktop browser (a fine pointer: a mouse) shows the whole face as large
// as the window allows, as it always has; the page lays that out itself
// and LayOutPage only says so (kind kDesktop, nothing else filled in).
//
// A touch screen held sideways (kLandscape) shows the whole face as large as
// the safe area allows, beside a column for the page's own buttons (the Menu
// and Full screen buttons); each of the nine buttons of the face gets a
// touch area around its art, at least kLandscapeMoveTarget (the red move
// buttons) or kButtonTarget (the others) across, however small the face is
// drawn.
//
// A touch screen held upright (kPortrait) is laid out anew from pieces of
// the face: the LCD screen in its bezel across the top, as wide as the safe
// area allows; below it the buttons, each in a piece of the plate around it,
// drawn large for thumbs — the four red move buttons two on each side
// (upper above lower, as on the handheld), GAME A, GAME B, TIME, ALARM and
// ACL in a column between them; the page's own buttons in a bar at the
// bottom. A piece's touch area is its place, grown where needed to at least
// kPortraitMoveTarget or kButtonTarget across.
//
// Every place is in CSS pixels of the viewport; a piece's source is in
// window pixels of the face. Touch areas never overlap, never leave the
// safe area, and each holds its own button's art centre, so a press
// anywhere in an area is a press of that button (the page presses the
// control at its centre).
#pragma once

#include <vector>

#include "display/catalogue.h"

namespace vorn {

struct LayoutBox {
  double left = 0, top = 0, width = 0, height = 0;

  double right() const { return left + width; }
  double bottom() const { return top + height; }
  double centre_x() const { return left + width / 2; }
  double centre_y() const { return top + height / 2; }
  bool Holds(double x, double y) const { return x >= left && x < right() && y >= top && y < bottom(); }
  bool Meets(const LayoutBox& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
  }
};

struct PageViewport {
  double width = 0, height = 0;  // CSS pixels
  // env(safe-area-inset-*): what the screen's edges, a notch or the home
  // indicator cover.
  double safe_left = 0, safe_top = 0, safe_right = 0, safe_bottom = 0;
  bool coarse_pointer = false;  // a touch screen is the main pointer
};

enum class LayoutKind { kDesktop = 0, kLandscape = 1, kPortrait = 2 };

// What a piece of the face is: the ground (a strip of plate stretched
// under everything), the LCD screen, a button, or the place of the PAUSE
// and REPLAY marks (the marks' letters over the ground, while a mark shows:
// a game paused, a replay watched). Buttons fade out at their edges into
// the ground.
enum class PieceRole { kGround = 0, kScreen = 1, kButton = 2, kMarkPlace = 3 };

// Part of the face (`source`, window pixels) drawn at `place`, scaled to
// fill it.
struct FacePiece {
  LayoutBox source;
  LayoutBox place;
  PieceRole role = PieceRole::kScreen;
};

struct TouchTarget {
  ControlId control;
  LayoutBox area;
};

struct PageLayout {
  LayoutKind kind = LayoutKind::kDesktop;
  LayoutBox canvas;                  // what the page's canvas covers
  std::vector<FacePiece> pieces;     // in painting order
  std::vector<TouchTarget> targets;  // the nine buttons of the face
  LayoutBox bar;                     // the page's own buttons
};

// The least size of a touch area, across and down, in CSS pixels.
inline constexpr double kPortraitMoveTarget = 64;
inline constexpr double kLandscapeMoveTarget = 56;
inline constexpr double kButtonTarget = 44;

PageLayout LayOutPage(const PageViewport& viewport);

}  // namespace vorn
