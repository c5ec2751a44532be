// The names of the values in the settings store: the one place that spells
// them. Every reader and writer of a value uses the constant here. A new
// setting adds one constant at the end of this list; its default stays
// beside the code that reads it.
//
// Each name is written as spelled here. The store matches names without
// regard to letter case (settings_store.h), so a file that holds another
// spelling ("HiscoreA", "key1") reads the same and the next write replaces
// it with this one.
#pragma once

#include <array>
#include <string_view>

namespace vorn::setting {

// The letter index of each move key, position 1 (NW) to 4 (SE); index 0
// unused, as in KeyIndex.
inline constexpr std::array<std::string_view, 5> kKey{"", "Key1", "Key2", "Key3", "Key4"};
// The best scores of Game A and Game B.
inline constexpr std::string_view kHiscoreA = "HiScoreA";
inline constexpr std::string_view kHiscoreB = "HiScoreB";
// The last sound mode chosen at the start window (-1: none).
inline constexpr std::string_view kSoundMode = "SoundMode";
// 1 once the first-run notice has been shown.
inline constexpr std::string_view kFirstRun = "FirstRun";
// 1: the sounds are silenced, whatever the sound mode (0: they play).
inline constexpr std::string_view kMute = "Mute";
// 1: the main window stays above other windows.
inline constexpr std::string_view kOnTop = "OnTop";
// 1: a game pauses while the main window is inactive.
inline constexpr std::string_view kPauseInactive = "PauseInactive";
// The main window's zoom, in percent of the face.
inline constexpr std::string_view kZoom = "Zoom";
// How strongly unlit segments show, in percent (0: not at all).
inline constexpr std::string_view kUnlitSegments = "UnlitSegments";
// 1: lit segments cast a shadow on the screen's backing.
inline constexpr std::string_view kLcdShadow = "LcdShadow";
// The time a segment takes to turn, in ms (0: at once).
inline constexpr std::string_view kLcdResponse = "LcdResponse";
// The browser edition's: 1, a touch on a move button vibrates the device
// (0: it does not; missing, on where the device has a touch screen).
inline constexpr std::string_view kVibration = "Vibration";
// The desktop's main window's upper-left corner, in screen pixels, where it
// last stood out of full screen (missing: centred on the screen).
inline constexpr std::string_view kWindowLeft = "WindowLeft";
inline constexpr std::string_view kWindowTop = "WindowTop";
// The volume of the sounds, in percent of full loudness (missing: 100).
inline constexpr std::string_view kVolume = "Volume";
// What the sounds are played through: 1, the handheld's own speaker
// ("Handheld"); 0 and anything else, as they are ("Clean").
inline constexpr std::string_view kSpeaker = "Speaker";

}  // namespace vorn::setting
