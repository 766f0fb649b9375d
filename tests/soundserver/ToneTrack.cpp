/*
 * Marks where one tone sounds: the constructor measures each whole window with the Goertzel
 * amplitude below, storing a flag per window and the first and last heard index that the queries
 * read.
 */
#include "ToneTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Amplitude of the given frequency over a window (Goertzel).
double Amplitude(const int16_t* samples, size_t count, int rate, double frequency) {
  const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / rate);
  double s1 = 0;
  double s2 = 0;
  for (size_t i = 0; i < count; ++i) {
    const double s0 = samples[i] + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // Rounding can leave the power slightly negative, hence the clamp before sqrt.
  const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
  return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(count);
}

}  // namespace

ToneTrack::ToneTrack(const std::vector<int16_t>& samples, int rate, double frequency, double threshold) {
  // At 44100 Hz a window is 441 samples; a shorter tail is dropped, so 1000 samples give two
  // windows.
  const auto window = static_cast<size_t>(rate * kWindowSeconds);
  for (size_t at = 0; at + window <= samples.size(); at += window) {
    const bool heard = Amplitude(samples.data() + at, window, rate, frequency) >= threshold;
    if (heard) {
      if (first < 0) first = static_cast<long>(present.size());
      last = static_cast<long>(present.size());
    }
    present.push_back(heard);
  }
}

double ToneTrack::Onset() const { return Heard() ? first * kWindowSeconds : -1; }

// Windows 3 to 5 heard give Onset 0.03 and End 0.06.
double ToneTrack::End() const { return Heard() ? (last + 1) * kWindowSeconds : -1; }

double ToneTrack::HeardSeconds() const {
  return std::count(present.begin(), present.end(), true) * kWindowSeconds;
}

double ToneTrack::Overlap(const ToneTrack& other) const {
  // Windows past the shorter track's end never count.
  const size_t n = std::min(present.size(), other.present.size());
  long both = 0;
  for (size_t i = 0; i < n; ++i) both += present[i] && other.present[i];
  return both * kWindowSeconds;
}
