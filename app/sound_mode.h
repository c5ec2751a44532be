// The sound modes the start window offers: the number stored under
// "SoundMode" for each, the caption of its item in the drop-down list (item
// i is mode i) and how the sound starts in it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorn {

// No mode chosen yet, or the last start with sound found no sample set.
inline constexpr int32_t kNoSoundMode = -1;

struct SoundMode {
  std::string_view caption;
  bool sound_on;  // false: the sound library is never touched
  int output;     // the library's output, when sound_on
};

// Indexed by the stored mode number.
inline constexpr std::array<SoundMode, 3> kSoundModes{{
    {"Windows MM", true, 1},
    {"DirectSound", true, 2},
    {"(no sound)", false, 0},
}};

// The mode whose caption is exactly `caption`; kNoSoundMode for any other
// text (the empty text of a list with nothing chosen among them).
constexpr int32_t SoundModeOfCaption(std::string_view caption) {
  for (size_t mode = 0; mode < kSoundModes.size(); ++mode) {
    if (kSoundModes[mode].caption == caption) return int32_t(mode);
  }
  return kNoSoundMode;
}

}  // namespace vorn
