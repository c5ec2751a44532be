// ViewSettings: how the main window shows the face: its zoom, full screen,
// and three looks of a real LCD, each off by default so that the face looks
// as it always has until the user asks for more: unlit segments drawn faintly,
// the lit segments' shadow on the screen's backing, and the time a segment
// takes to darken or fade (docs/display.md says what each does and why its
// levels are what they are).
//
// Load reads the stored values once the main window has opened its store;
// reading never writes. A value that is missing or is not a number reads as
// the setting's default; a number that is not one of the setting's levels is
// taken to the nearest level (the lower of two as near); the shadow is on
// only when stored as 1. Full screen is never stored: each start shows the
// window. The commands (the View menu's) take any value the same way, store
// the level they settle on before they return, and call on_change when the
// level differs from the one in use. The store must outlive this object.
//
// A zoom is shown only where the window fits: FittingZoom gives the largest
// level up to the chosen one whose window fits in a screen's usable area
// (the smallest level when none does), and the stored zoom stays as chosen,
// for a larger screen. The window's place (its upper-left corner where it
// last stood out of full screen) is stored by StorePlace and read by Load;
// a place missing, half missing or not a number reads as none (the window
// opens centred); platform/window_place.h says where a stored place opens.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/settings_store.h"
#include "platform/window_place.h"
#include "render/lcd_model.h"

namespace vorn {

// The levels each setting offers; the first is the default.
inline constexpr std::array<int, 5> kZoomLevels = {100, 150, 200, 300, 400};   // percent of the face
inline constexpr std::array<int, 5> kUnlitSegmentLevels = {0, 5, 10, 15, 25};  // percent, 0 is off
inline constexpr std::array<int, 4> kLcdResponseLevels = {0, 30, 60, 120};     // ms, 0 is off

// The level of `levels` nearest to `value`, the lower of two as near: how
// every stored level is read and every chosen one settled.
int NearestLevel(std::span<const int> levels, int value);

// The units the View menu shows the levels in, and a level's caption there:
// "Off" for 0, else the number and its unit ("150 %", "60 ms").
inline constexpr const char* kPercentUnit = " %";
inline constexpr const char* kMillisecondsUnit = " ms";
std::string LevelCaption(int level, std::string_view unit);

// The main window's outer size at a zoom (the face at that percent).
struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};
WindowSize MainWindowSize(int zoom);
bool ZoomFits(int zoom, const WindowRect& usable);
int FittingZoom(int zoom, const WindowRect& usable);

class ViewSettings {
 public:
  void Load(SettingsStore& store);

  int Zoom() const { return zoom_; }
  bool FullScreen() const { return full_screen_; }
  int UnlitSegments() const { return unlit_segments_; }
  bool LcdShadow() const { return lcd_shadow_ == 1; }
  int LcdResponse() const { return lcd_response_; }
  std::optional<WindowPoint> Place() const { return place_; }
  // The three looks together, for drawing the LCD.
  LcdLook Look() const { return LcdLook{unlit_segments_ / 100.0, LcdShadow(), lcd_response_}; }

  void SetZoom(int percent);
  void SetFullScreen(bool full_screen);
  void ToggleFullScreen() { SetFullScreen(!full_screen_); }
  void SetUnlitSegments(int percent);
  void SetLcdShadow(bool on);
  void SetLcdResponse(int ms);
  // Stores the window's place when it differs from the one stored; calls no
  // on_change (the window is already there).
  void StorePlace(WindowPoint place);

  std::function<void()> on_change;

 private:
  void Store(std::string_view name, int value, int& field);

  SettingsStore* store_ = nullptr;
  int zoom_ = kZoomLevels[0];
  bool full_screen_ = false;
  int unlit_segments_ = kUnlitSegmentLevels[0];
  int lcd_shadow_ = 0;
  int lcd_response_ = kLcdResponseLevels[0];
  std::optional<WindowPoint> place_;
};

}  // namespace vorn
