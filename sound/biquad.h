// Biquad: one second-order section of an IIR filter, and the three designs
// of Robert Bristow-Johnson's "Cookbook formulae for audio EQ biquad filter
// coefficients" that the speaker model is built of.
//
// A design is made for a sample rate: `hz` must lie above 0 and below half
// the rate, `q` above 0 (the designs do not check). Its coefficients are
// normalised (a0 = 1). Filter runs the section over samples in place in
// transposed direct form II, in double precision, starting from rest; the
// samples stay as long as they were (what rings on past their end is cut).
#pragma once

#include <span>

namespace vorn {

struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

  // The gain (magnitude) of the section at `hz` for `rate`.
  double GainAt(double hz, int rate) const;
  void Filter(std::span<float> samples) const;
};

// The cookbook's LPF and HPF (12 dB an octave beyond the corner `hz`; q
// 0.7071 is Butterworth, 0.5 critically damped) and its peakingEQ (a bell
// of `gain_db` at `hz` over a flat 0 dB).
Biquad LowPass(double hz, double q, int rate);
Biquad HighPass(double hz, double q, int rate);
Biquad Peaking(double hz, double q, double gain_db, int rate);

}  // namespace vorn
