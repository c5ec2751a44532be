/*
 * Computes filter coefficients and applies them. Each design gets its angle terms from AngleOf and
 * divides by a0 in Normalised; Filter and GainAt count on that division, as they take a0 to be 1.
 */
#include "sound/biquad.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace vorn {

namespace {

// The cookbook's intermediate values for a corner or centre `hz`.
struct Angle {
  double cosine;
  double alpha;
};

Angle AngleOf(double hz, double q, int rate) {
  // The angle advanced per sample: at a quarter of the rate it is pi/2, so the cosine is about 0
  // and alpha 1 / (2q).
  const double w0 = 2 * std::numbers::pi * hz / rate;
  return {std::cos(w0), std::sin(w0) / (2 * q)};
}

Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

}  // namespace

double Biquad::GainAt(double hz, int rate) const {
  const std::complex<double> z1 = std::polar(1.0, -2 * std::numbers::pi * hz / rate);  // z^-1
  const std::complex<double> z2 = z1 * z1;
  return std::abs((b0 + b1 * z1 + b2 * z2) / (1.0 + a1 * z1 + a2 * z2));
}

void Biquad::Filter(std::span<float> samples) const {
  double s1 = 0, s2 = 0;
  for (float& sample : samples) {
    const double in = sample;
    const double out = b0 * in + s1;
    // s1 needs the old s2, so it must be updated first.
    s1 = b1 * in - a1 * out + s2;
    s2 = b2 * in - a2 * out;
    sample = float(out);
  }
}

Biquad LowPass(double hz, double q, int rate) {
  const Angle a = AngleOf(hz, q, rate);
  return Normalised((1 - a.cosine) / 2, 1 - a.cosine, (1 - a.cosine) / 2, 1 + a.alpha, -2 * a.cosine, 1 - a.alpha);
}

Biquad HighPass(double hz, double q, int rate) {
  const Angle a = AngleOf(hz, q, rate);
  return Normalised((1 + a.cosine) / 2, -(1 + a.cosine), (1 + a.cosine) / 2, 1 + a.alpha, -2 * a.cosine, 1 - a.alpha);
}

Biquad Peaking(double hz, double q, double gain_db, int rate) {
  const Angle a = AngleOf(hz, q, rate);
  // Divided by 40, not 20, because the factor acts twice: it multiplies alpha above and divides it
  // below, giving its square at the centre.
  const double amplitude = std::pow(10.0, gain_db / 40);
  return Normalised(1 + a.alpha * amplitude, -2 * a.cosine, 1 - a.alpha * amplitude, 1 + a.alpha / amplitude,
                    -2 * a.cosine, 1 - a.alpha / amplitude);
}

}  // namespace vorn
