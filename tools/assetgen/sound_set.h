// The game's seven sounds, as recipes for the piezo synthesiser, and writing
// them as 16-bit mono WAV files at 22050 Hz into a folder.
//
// Lane tones (one pitch per ramp) and the point blip are under 120 ms; the
// miss is a low buzz (131 Hz, chopped) and the game over a short falling
// jingle. The file names and their case are the ones the program loads.
// Fails if a file cannot be written.
#pragma once

#include <string>

#include "platform/result.h"

namespace vorn::assetgen {

inline constexpr int kSoundRate = 22050;

Result<bool> WriteSoundSet(const std::string& folder);

}  // namespace vorn::assetgen
