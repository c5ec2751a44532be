#include "sound/speaker.h"

#include <algorithm>
#include <vector>

#include "sound/biquad.h"

namespace vorn {

namespace {

// A critically damped low-pass: the case rounds the highs off without a peak
// of its own.
constexpr double kCaseQ = 0.5;
constexpr double kButterworthQ = 0.70710678118654752;
// Where the loudest frequency is looked for, and how finely.
constexpr double kLowestHz = 20;
constexpr double kSearchStepHz = 5;

// The model's sections at `rate`, those that fit below half the rate.
std::vector<Biquad> Sections(int rate) {
  std::vector<Biquad> sections;
  const double nyquist = rate / 2.0;
  if (kBassCornerHz < nyquist) sections.push_back(HighPass(kBassCornerHz, kButterworthQ, rate));
  if (kResonanceHz < nyquist) sections.push_back(Peaking(kResonanceHz, kResonanceQ, kResonanceGainDb, rate));
  if (kCaseCornerHz < nyquist) sections.push_back(LowPass(kCaseCornerHz, kCaseQ, rate));
  return sections;
}

double SectionsGainAt(const std::vector<Biquad>& sections, double hz, int rate) {
  double gain = 1;
  for (const Biquad& section : sections) gain *= section.GainAt(hz, rate);
  return gain;
}

// The gain that brings the sections' loudest frequency to 1.
double Makeup(const std::vector<Biquad>& sections, int rate) {
  double loudest = 0;
  for (double hz = kLowestHz; hz < rate / 2.0; hz += kSearchStepHz) {
    loudest = std::max(loudest, SectionsGainAt(sections, hz, rate));
  }
  return loudest > 0 ? 1 / loudest : 1;
}

}  // namespace

void ShapeForHandheld(std::span<float> samples, int rate) {
  if (rate <= 0) return;
  const std::vector<Biquad> sections = Sections(rate);
  for (const Biquad& section : sections) section.Filter(samples);
  const float makeup = float(Makeup(sections, rate));
  for (float& sample : samples) sample *= makeup;
}

SampleShaping ShapingFor(Speaker speaker) {
  if (speaker == Speaker::kHandheld) return ShapeForHandheld;
  return {};
}

}  // namespace vorn
