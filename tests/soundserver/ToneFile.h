#pragma once

#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <numbers>

// A 16-bit stereo WAV file at 44.1 kHz of one pure tone, faded in and out
// over 5 ms so that its edges do not click across other frequencies.
inline QByteArray ToneFile(double frequency, double seconds, double amplitude) {
  const int rate = 44100;
  const int count = static_cast<int>(seconds * rate);
  const int fade = rate / 200;
  QByteArray data;
  for (int i = 0; i < count; ++i) {
    const double edge = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(count - 1 - i) / fade});
    const auto v = static_cast<int16_t>(amplitude * edge * std::sin(2 * std::numbers::pi * frequency * i / rate));
    for (int channel = 0; channel < 2; ++channel) {
      data.append(static_cast<char>(v & 0xFF)).append(static_cast<char>((v >> 8) & 0xFF));
    }
  }
  auto le = [](uint32_t v, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
  };
  return "RIFF" + le(36 + data.size(), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(2, 2) + le(rate, 4) +
         le(rate * 4, 4) + le(4, 2) + le(16, 2) + "data" + le(data.size(), 4) + data;
}
