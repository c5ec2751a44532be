#include "app/view_settings.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>

#include "display/main_controls.h"
#include "platform/settings_names.h"

namespace vorn {

namespace {

int ShadowLevel(int value) { return value == 1 ? 1 : 0; }

// What a stored coordinate reads as when it is missing or not a number.
constexpr int32_t kNoPlace = std::numeric_limits<int32_t>::min();

}  // namespace

// The distance is 64-bit: a long is 32 bits in the browser edition.
int NearestLevel(std::span<const int> levels, int value) {
  int best = levels.front();
  int64_t best_distance = std::numeric_limits<int64_t>::max();
  for (int level : levels) {
    const int64_t distance = std::abs(int64_t(value) - int64_t(level));
    if (distance < best_distance) {
      best = level;
      best_distance = distance;
    }
  }
  return best;
}

std::string LevelCaption(int level, std::string_view unit) {
  return level == 0 ? "Off" : std::to_string(level) + std::string(unit);
}

WindowSize MainWindowSize(int zoom) {
  return {int(std::lround(kMainWidth * zoom / 100.0)), int(std::lround(kMainHeight * zoom / 100.0))};
}

bool ZoomFits(int zoom, const WindowRect& usable) {
  const WindowSize size = MainWindowSize(zoom);
  return FitsIn(size.width, size.height, usable);
}

int FittingZoom(int zoom, const WindowRect& usable) {
  int fitting = kZoomLevels.front();
  for (int level : kZoomLevels) {
    if (level <= zoom && ZoomFits(level, usable)) fitting = level;
  }
  return fitting;
}

void ViewSettings::Load(SettingsStore& store) {
  store_ = &store;
  zoom_ = NearestLevel(kZoomLevels, store.ReadInteger(setting::kZoom, kZoomLevels[0]));
  unlit_segments_ =
      NearestLevel(kUnlitSegmentLevels, store.ReadInteger(setting::kUnlitSegments, kUnlitSegmentLevels[0]));
  lcd_shadow_ = ShadowLevel(store.ReadInteger(setting::kLcdShadow, 0));
  lcd_response_ = NearestLevel(kLcdResponseLevels, store.ReadInteger(setting::kLcdResponse, kLcdResponseLevels[0]));
  const int32_t left = store.ReadInteger(setting::kWindowLeft, kNoPlace);
  const int32_t top = store.ReadInteger(setting::kWindowTop, kNoPlace);
  place_.reset();
  if (left != kNoPlace && top != kNoPlace) place_ = WindowPoint{left, top};
}

void ViewSettings::StorePlace(WindowPoint place) {
  if (place_ == place) return;
  place_ = place;
  if (store_ == nullptr) return;
  store_->WriteInteger(setting::kWindowLeft, place.left);
  store_->WriteInteger(setting::kWindowTop, place.top);
}

void ViewSettings::Store(std::string_view name, int value, int& field) {
  if (store_ != nullptr) store_->WriteInteger(name, value);
  if (value == field) return;
  field = value;
  if (on_change) on_change();
}

void ViewSettings::SetZoom(int percent) { Store(setting::kZoom, NearestLevel(kZoomLevels, percent), zoom_); }

void ViewSettings::SetFullScreen(bool full_screen) {
  if (full_screen == full_screen_) return;
  full_screen_ = full_screen;
  if (on_change) on_change();
}

void ViewSettings::SetUnlitSegments(int percent) {
  Store(setting::kUnlitSegments, NearestLevel(kUnlitSegmentLevels, percent), unlit_segments_);
}

void ViewSettings::SetLcdShadow(bool on) { Store(setting::kLcdShadow, on ? 1 : 0, lcd_shadow_); }

void ViewSettings::SetLcdResponse(int ms) {
  Store(setting::kLcdResponse, NearestLevel(kLcdResponseLevels, ms), lcd_response_);
}

}  // namespace vorn
