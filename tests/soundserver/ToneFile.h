#pragma once

#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "support/Mp3File.h"

// A stereo MP3 file at 44.1 kHz (the game's own format) of one pure tone,
// faded in and out over 5 ms so that its edges do not click across other
// frequencies.
inline QByteArray ToneFile(double frequency, double seconds, double amplitude) {
  const int rate = 44100;
  const int count = static_cast<int>(seconds * rate);
  const int fade = rate / 200;
  std::vector<int16_t> samples;
  samples.reserve(2 * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double edge = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(count - 1 - i) / fade});
    const auto v = static_cast<int16_t>(amplitude * edge * std::sin(2 * std::numbers::pi * frequency * i / rate));
    samples.insert(samples.end(), 2, v);
  }
  return Mp3File(std::move(samples), rate, 2);
}
