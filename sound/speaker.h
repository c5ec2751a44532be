// Speaker: what the samples are played through. "Clean" plays them as they
// are (the default); "Handheld" plays them as the handheld's own small piezo
// speaker in its plastic case sounds: loud in a band around the disc's
// resonance, thin in the bass and dull in the highs. docs/sound.md gives the
// model's figures and where they come from.
//
// The model is three sections of Robert Bristow-Johnson's cookbook biquads
// (sound/biquad.h), designed for the rate of the samples they shape: a
// second-order high-pass (the disc's weak bass), a peaking bell (its
// resonance) and a gentle second-order low-pass (the case), and one gain
// that puts the loudest frequency of the three at 0 dB, so that no
// frequency comes out louder than it went in. A section whose frequency
// lies at or above half the rate is left out (at such a rate the samples
// hold nothing it would shape). ShapeForHandheld works in place; it is
// meant to be run once for each sample as it is loaded (or the choice
// changes), never while mixing. Values beyond -1 .. 1 that the resonance
// may make are left to the caller (FloatsToPcm16 holds them at the ends).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/sound_library.h"

namespace vorn {

enum class Speaker { kClean = 0, kHandheld = 1 };

// The captions of the menu's choices, indexed by the speaker's number (the
// value stored under "Speaker").
inline constexpr std::array<std::string_view, 2> kSpeakerCaptions{"Clean", "Handheld"};

// The model's figures (docs/sound.md).
inline constexpr double kResonanceHz = 3200;    // the disc in its case
inline constexpr double kResonanceQ = 2.0;      // the bell's width: about 1.6 kHz between its half-gain points
inline constexpr double kResonanceGainDb = 14;  // the bell over the floor
inline constexpr double kBassCornerHz = 1200;   // below it the disc falls 12 dB an octave
inline constexpr double kCaseCornerHz = 7000;   // the case's low-pass, critically damped

// Shapes one sample at `rate` samples a second in place; a rate of 0 or
// less leaves it as it is.
void ShapeForHandheld(std::span<float> samples, int rate);
// The library's shaping for a speaker: none for Clean.
SampleShaping ShapingFor(Speaker speaker);

}  // namespace vorn
