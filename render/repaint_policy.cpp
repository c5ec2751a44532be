/*
 * Collects changes of the face and hands them out as device rectangles. A change comes in through
 * the surface's hook, Note, NoteAll or SetScale, and the first one calls on_pending; Take gathers
 * them, steps the turning segments and resets the state. The steps of a turn signal nothing by
 * themselves, so the caller must ask NextFrame when to call Take again.
 */
#include "render/repaint_policy.h"

#include <algorithm>

#include "render/device_rect.h"
#include "render/shadow_mask.h"

namespace vorn {

namespace {

// The parts of `rect` outside `cut`: at most four, the bands above and below
// it across the whole width, then the parts left and right of it beside it.
void Subtract(const Rect& rect, const Rect& cut, std::vector<Rect>& out) {
  const Rect common = rect.Intersected(cut);
  if (common.Empty()) {
    out.push_back(rect);
    return;
  }
  // For a 10 by 10 rect and a cut from (4, 4) to (6, 6): bands 10 by 4 above and below, pieces 4
  // by 2 at the sides.
  const Rect parts[] = {
      {rect.left, rect.top, rect.right, common.top},
      {rect.left, common.bottom, rect.right, rect.bottom},
      {rect.left, common.top, common.left, common.bottom},
      {common.right, common.top, rect.right, common.bottom},
  };
  for (const Rect& part : parts) {
    if (!part.Empty()) out.push_back(part);
  }
}

}  // namespace

std::vector<Rect> Disjoint(const std::vector<Rect>& rects) {
  std::vector<Rect> disjoint;
  for (const Rect& rect : rects) {
    std::vector<Rect> pieces;
    if (!rect.Empty()) pieces.push_back(rect);
    // What is left of the rect is cut by each rectangle already kept, so a repeated one leaves no
    // piece.
    for (const Rect& taken : disjoint) {
      std::vector<Rect> outside;
      for (const Rect& piece : pieces) Subtract(piece, taken, outside);
      pieces = std::move(outside);
    }
    disjoint.insert(disjoint.end(), pieces.begin(), pieces.end());
  }
  return disjoint;
}

RepaintPolicy::RepaintPolicy(ImageSurface& surface, LcdModel& lcd) : surface_(surface), lcd_(lcd) {
  surface_.on_dirty = [this] { Wanted(); };
}

void RepaintPolicy::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  NoteAll();
}

Rect RepaintPolicy::DeviceFace() const { return DeviceRect(Rect{0, 0, surface_.Width(), surface_.Height()}, scale_); }

void RepaintPolicy::Note(const Rect& face) {
  noted_.push_back(face);
  Wanted();
}

void RepaintPolicy::NoteAll() {
  all_ = true;
  Wanted();
}

void RepaintPolicy::Wanted() {
  if (wanted_) return;
  wanted_ = true;
  if (on_pending) on_pending();
}

std::vector<Rect> RepaintPolicy::Take(double now) {
  std::vector<Rect> shadowed = surface_.TakeDirtyAreas();
  const bool changed = all_ || !shadowed.empty() || !noted_.empty();
  // Must come before TakeTurning, so that a segment changed just now is stepped by its new turn,
  // not its old one.
  if (changed) lcd_.Commit(now);
  // The turning segments due a step are painted with the changes.
  for (const Rect& turning : lcd_.TakeTurning(now)) shadowed.push_back(turning);

  const Rect face = DeviceFace();
  std::vector<Rect> areas;
  if (all_) {
    areas.push_back(face);
  } else {
    const Rect backing = DeviceRect(lcd_.Backing(), scale_);
    for (const Rect& rect : shadowed) {
      const Rect device = DeviceRect(rect, scale_);
      areas.push_back(device.Intersected(face));
      if (lcd_.Look().shadow) areas.push_back(WithShadowAt(device, scale_).Intersected(backing).Intersected(face));
    }
    for (const Rect& rect : noted_) areas.push_back(DeviceRect(rect, scale_).Intersected(face));
  }
  noted_.clear();
  all_ = false;
  wanted_ = false;
  return Disjoint(areas);
}

bool RepaintPolicy::NextFrame(double now, double refresh_hz, double& due) const {
  if (!lcd_.Turning()) return false;
  // At 60 Hz the rate is 30 and the next frame at least 33.3 ms away, at 24 Hz 41.7 ms; a step due
  // sooner waits until then.
  const double rate = std::min(kMostFramesPerSecond, refresh_hz > 0 ? refresh_hz : kMostFramesPerSecond);
  due = std::max(now + 1000.0 / rate, lcd_.NextDrawing());
  return true;
}

}  // namespace vorn
