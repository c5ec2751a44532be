#include "web/core/touch_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "display/main_controls.h"
#include "display/pause_mark.h"
#include "input/move_keys.h"

namespace vorn {
namespace {

// The place of the PAUSE and REPLAY marks (display/pause_mark.h), with a
// margin of the bare face around them.
constexpr LayoutBox MarksPlace() {
  const int left = std::min(kPauseMark.left, kReplayMark.left) - 10;
  const int top = std::min(kPauseMark.top, kReplayMark.top) - 1;
  const int right = std::max(kPauseMark.left + kPauseMark.width, kReplayMark.left + kReplayMark.width) + 10;
  const int bottom = std::max(kPauseMark.top + kPauseMark.height, kReplayMark.top + kReplayMark.height) + 2;
  return {double(left), double(top), double(right - left), double(bottom - top)};
}

// Parts of the face, in window pixels, that the upright layout is made of:
// the LCD screen in its bezel, the marks' place beneath it, a strip of bare
// plate from top to bottom (its shades, under everything), and each button
// with what is printed beside it.
constexpr LayoutBox kScreenSource{161, 64, 335, 258};
constexpr LayoutBox kMarkSource = MarksPlace();
constexpr LayoutBox kPlateSource{18, 30, 1, 340};

struct ButtonPiece {
  ControlId control;
  LayoutBox source;
};
// The red move buttons with their arrows, each the same size.
constexpr std::array<ButtonPiece, 4> kMovePieces{{
    {Puls_NW, {28, 224, 74, 68}},
    {Puls_SW, {28, 302, 74, 68}},
    {Puls_NE, {552, 224, 74, 68}},
    {Puls_SE, {552, 302, 74, 68}},
}};
// The column between them, top to bottom, with their printed names.
constexpr std::array<ButtonPiece, 5> kColumnPieces{{
    {Puls_GameA, {540, 28, 58, 40}},
    {Puls_GameB, {540, 73, 58, 40}},
    {Puls_Time, {540, 118, 58, 40}},
    {Puls_Alarm, {590, 64, 48, 38}},
    {Puls_ACL, {590, 110, 48, 36}},
}};
constexpr std::array<ControlId, 9> kButtons{Puls_NW,    Puls_SW,   Puls_NE,  Puls_SE,   Puls_GameA,
                                            Puls_GameB, Puls_Time, Puls_ACL, Puls_Alarm};

constexpr double kGap = 6;                 // between pieces, and from the safe area's edges
constexpr double kBarHeight = 56;          // the bar of the page's own buttons, upright
constexpr double kBarWidth = 64;           // and sideways
constexpr double kLargestZoom = 2.2;       // a button piece drawn at most this many CSS px a window px
constexpr double kMoveColumnShare = 0.34;  // of the width, each column of red buttons at most
constexpr double kScreenShare = 0.7;       // of the height, the screen at most

bool IsMoveButton(ControlId control) {
  return std::find(std::begin(kMoveButton) + 1, std::end(kMoveButton), control) != std::end(kMoveButton);
}

LayoutBox ControlBox(ControlId control) {
  const ControlSpec& spec = kCatalogue[control];
  return {double(spec.left), double(spec.top), double(spec.width), double(spec.height)};
}

// `window` (window pixels) where `piece` shows it.
LayoutBox Mapped(const LayoutBox& window, const FacePiece& piece) {
  const double sx = piece.place.width / piece.source.width;
  const double sy = piece.place.height / piece.source.height;
  return {piece.place.left + (window.left - piece.source.left) * sx,
          piece.place.top + (window.top - piece.source.top) * sy, window.width * sx, window.height * sy};
}

LayoutBox SafeArea(const PageViewport& v) {
  return {v.safe_left, v.safe_top, std::max(0.0, v.width - v.safe_left - v.safe_right),
          std::max(0.0, v.height - v.safe_top - v.safe_bottom)};
}

// `box` grown about its centre to at least `least` across and down.
LayoutBox AtLeast(LayoutBox box, double least) {
  if (box.width < least) {
    box.left -= (least - box.width) / 2;
    box.width = least;
  }
  if (box.height < least) {
    box.top -= (least - box.height) / 2;
    box.height = least;
  }
  return box;
}

// `box` moved inside `area` as far as it fits.
LayoutBox Inside(LayoutBox box, const LayoutBox& area) {
  box.left = std::max(area.left, std::min(box.left, area.right() - box.width));
  box.top = std::max(area.top, std::min(box.top, area.bottom() - box.height));
  return box;
}

double Least(ControlId control, LayoutKind kind) {
  if (!IsMoveButton(control)) return kButtonTarget;
  return kind == LayoutKind::kPortrait ? kPortraitMoveTarget : kLandscapeMoveTarget;
}

// An axis of a box: across (left, width) or down (top, height).
struct Axis {
  double LayoutBox::*start;
  double LayoutBox::*size;
};
constexpr Axis kAcross{&LayoutBox::left, &LayoutBox::width};
constexpr Axis kDown{&LayoutBox::top, &LayoutBox::height};

double Middle(const LayoutBox& box, Axis axis) { return box.*axis.start + box.*axis.size / 2; }

// Two areas that overlap are cut apart halfway between their buttons'
// centres, along the axis the centres lie further apart on; each then
// grows away from the other back to its least size.
void CutApart(TouchTarget& a, TouchTarget& b, const LayoutBox& art_a, const LayoutBox& art_b, double least_a,
              double least_b) {
  const bool across = std::fabs(art_b.centre_x() - art_a.centre_x()) >= std::fabs(art_b.centre_y() - art_a.centre_y());
  const Axis axis = across ? kAcross : kDown;
  const bool a_first = Middle(art_b, axis) >= Middle(art_a, axis);
  LayoutBox& first = a_first ? a.area : b.area;
  LayoutBox& second = a_first ? b.area : a.area;
  const double cut = (Middle(art_a, axis) + Middle(art_b, axis)) / 2;
  const double first_start = std::min(first.*axis.start, cut - (a_first ? least_a : least_b));
  first.*axis.size = cut - first_start;
  first.*axis.start = first_start;
  const double second_end = std::max(second.*axis.start + second.*axis.size, cut + (a_first ? least_b : least_a));
  second.*axis.start = cut;
  second.*axis.size = second_end - cut;
}

// Touch areas from `areas` (each button's place as drawn), grown to their
// least sizes, kept in the safe area and cut apart where they overlap;
// `arts` are where the buttons' art shows.
std::vector<TouchTarget> Targets(const std::vector<TouchTarget>& areas, const std::vector<LayoutBox>& arts,
                                 LayoutKind kind, const LayoutBox& safe) {
  std::vector<TouchTarget> targets;
  for (const TouchTarget& area : areas) {
    targets.push_back({area.control, Inside(AtLeast(area.area, Least(area.control, kind)), safe)});
  }
  for (size_t i = 0; i < targets.size(); ++i) {
    for (size_t j = i + 1; j < targets.size(); ++j) {
      if (!targets[i].area.Meets(targets[j].area)) continue;
      CutApart(targets[i], targets[j], arts[i], arts[j], Least(targets[i].control, kind),
               Least(targets[j].control, kind));
    }
  }
  return targets;
}

PageLayout Landscape(const PageViewport& viewport) {
  PageLayout layout;
  layout.kind = LayoutKind::kLandscape;
  const LayoutBox safe = SafeArea(viewport);
  layout.bar = {safe.right() - kBarWidth, safe.top, kBarWidth, safe.height};
  const double room = std::max(1.0, safe.width - kBarWidth);
  // The face's art may run under what covers the top and bottom edges (a
  // home indicator), not its buttons' touch areas. On a low screen it is
  // drawn no smaller than its column of GAME A, GAME B and TIME allows
  // (GAME B's area lies between the cuts halfway to the other two), its rim
  // then cut off at the top and bottom.
  const double column_room = (ControlBox(Puls_Time).centre_y() - ControlBox(Puls_GameA).centre_y()) / 2;
  const double zoom = std::min(room / kMainWidth, std::max(viewport.height / kMainHeight, kButtonTarget / column_room));
  const double width = kMainWidth * zoom;
  const double height = kMainHeight * zoom;
  const double centred = safe.left + (safe.width - width) / 2;
  const double left = std::max(safe.left, std::min(centred, layout.bar.left - width));
  layout.canvas = {left, (viewport.height - height) / 2, width, height};
  layout.pieces.push_back({{0, 0, kMainWidth, kMainHeight}, layout.canvas, PieceRole::kScreen});
  std::vector<TouchTarget> areas;
  std::vector<LayoutBox> arts;
  for (const ControlId button : kButtons) {
    const LayoutBox art = Mapped(ControlBox(button), layout.pieces.front());
    areas.push_back({button, art});
    arts.push_back(art);
  }
  layout.targets = Targets(areas, arts, layout.kind, safe);
  return layout;
}

PageLayout Portrait(const PageViewport& viewport) {
  PageLayout layout;
  layout.kind = LayoutKind::kPortrait;
  const LayoutBox safe = SafeArea(viewport);
  layout.canvas = {0, 0, viewport.width, viewport.height};
  layout.bar = {safe.left, safe.bottom() - kBarHeight, safe.width, kBarHeight};
  layout.pieces.push_back({kPlateSource, layout.canvas, PieceRole::kGround});

  const double screen_zoom =
      std::max(0.01, std::min((safe.width - 2 * kGap) / kScreenSource.width,
                              (safe.height - kBarHeight) * kScreenShare / (kScreenSource.height + kMarkSource.height)));
  const double screen_width = kScreenSource.width * screen_zoom;
  const double screen_height = kScreenSource.height * screen_zoom;
  const LayoutBox screen{safe.left + (safe.width - screen_width) / 2, safe.top + kGap, screen_width, screen_height};
  layout.pieces.push_back({kScreenSource, screen, PieceRole::kScreen});
  const double mark_width = kMarkSource.width * screen_zoom;
  const LayoutBox mark{safe.left + (safe.width - mark_width) / 2, screen.bottom(), mark_width,
                       kMarkSource.height * screen_zoom};
  layout.pieces.push_back({kMarkSource, mark, PieceRole::kMarkPlace});

  // The buttons' room: between the screen and the bar.
  const double room_top = mark.bottom() + kGap;
  const LayoutBox room{safe.left + kGap, room_top, std::max(1.0, safe.width - 2 * kGap),
                       std::max(1.0, layout.bar.top - kGap - room_top)};
  const LayoutBox& move_source = kMovePieces.front().source;
  const double move_zoom = std::max(0.01, std::min({kLargestZoom, room.width * kMoveColumnShare / move_source.width,
                                                    (room.height - kGap) / (2 * move_source.height)}));
  const double move_width = move_source.width * move_zoom;
  const double move_height = move_source.height * move_zoom;
  // Lower buttons at the room's foot, where thumbs rest; upper ones above.
  const double upper_top = room.bottom() - 2 * move_height - kGap;
  const double lower_top = room.bottom() - move_height;
  std::vector<TouchTarget> areas;
  std::vector<LayoutBox> arts;
  const auto add = [&](ControlId control, const LayoutBox& source, const LayoutBox& place) {
    const FacePiece piece{source, place, PieceRole::kButton};
    layout.pieces.push_back(piece);
    areas.push_back({control, place});
    arts.push_back(Mapped(ControlBox(control), piece));
  };
  for (const ButtonPiece& piece : kMovePieces) {
    const bool left = piece.control == Puls_NW || piece.control == Puls_SW;
    const bool upper = piece.control == Puls_NW || piece.control == Puls_NE;
    add(piece.control, piece.source,
        {left ? room.left : room.right() - move_width, upper ? upper_top : lower_top, move_width, move_height});
  }

  const double column_left = room.left + move_width + kGap;
  const double column_width = std::max(1.0, room.width - 2 * (move_width + kGap));
  const double gaps = kGap * double(kColumnPieces.size() - 1);
  double sources_height = 0;
  double widest = 0;
  for (const ButtonPiece& piece : kColumnPieces) {
    sources_height += piece.source.height;
    widest = std::max(widest, piece.source.width);
  }
  const double column_zoom =
      std::max(0.01, std::min({kLargestZoom, column_width / widest, (room.height - gaps) / sources_height}));
  double top = room.top + (room.height - (sources_height * column_zoom + gaps)) / 2;
  for (const ButtonPiece& piece : kColumnPieces) {
    const double width = piece.source.width * column_zoom;
    const double height = piece.source.height * column_zoom;
    add(piece.control, piece.source, {column_left + (column_width - width) / 2, top, width, height});
    top += height + kGap;
  }
  layout.targets = Targets(areas, arts, layout.kind, safe);
  return layout;
}

}  // namespace

PageLayout LayOutPage(const PageViewport& viewport) {
  if (!viewport.coarse_pointer) return {};
  return viewport.height > viewport.width ? Portrait(viewport) : Landscape(viewport);
}

}  // namespace vorn
