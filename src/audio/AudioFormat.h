#pragma once

// Every sound is kept, mixed and played in one format: interleaved 16-bit
// stereo at 44.1 kHz, so that no sample is converted after decoding.
#include <QAudioFormat>
#include <cstdint>
#include <vector>

namespace audio {

constexpr int kAudioRate = 44100;
constexpr int kAudioChannels = 2;

using AudioSamples = std::vector<int16_t>;

inline QAudioFormat Format() {
  QAudioFormat format;
  format.setSampleRate(kAudioRate);
  format.setChannelCount(kAudioChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

}  // namespace audio
