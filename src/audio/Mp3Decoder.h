#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <span>

#include "audio/AudioFormat.h"

namespace audio {

// MPEG audio (the game's sounds are MP3) decoded by libmpg123 into the one
// format every sound is kept in: a file of another rate or a mono one is
// resampled or made stereo by the library as it decodes.
class Mp3Decoder {
 public:
  // The samples, or nothing when the bytes hold no MPEG audio, a frame
  // cannot be read, or stop became true before the end.
  static std::optional<AudioSamples> Decode(std::span<const std::byte> bytes, const std::atomic<bool>& stop);
};

}  // namespace audio
