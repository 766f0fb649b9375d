#pragma once

// A 16-bit PCM WAV file of the given samples: channels interleaved, each
// sample little-endian, behind the usual 44-byte header.
#include <QByteArray>
#include <cstdint>
#include <vector>

inline QByteArray WavFile(const std::vector<int16_t>& samples, int rate, int channels) {
  QByteArray data;
  for (const int16_t v : samples) data.append(static_cast<char>(v & 0xFF)).append(static_cast<char>((v >> 8) & 0xFF));
  auto le = [](uint32_t v, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
  };
  const int frameBytes = 2 * channels;
  return "RIFF" + le(36 + data.size(), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(channels, 2) + le(rate, 4) +
         le(rate * frameBytes, 4) + le(frameBytes, 2) + le(16, 2) + "data" + le(data.size(), 4) + data;
}
