#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <span>

#include "audio/AudioFormat.h"

namespace audio {

// MPEG audio (the game's sounds are MP3 files at 44.1 kHz, mono) decoded by
// libmpg123 into the one format every sound is kept in: mono is made stereo
// as it decodes; a file of another rate is refused.
class Mp3Decoder {
 public:
  // The samples, or nothing when the bytes hold no MPEG audio at 44.1 kHz,
  // a frame cannot be read, or stop became true before the end.
  static std::optional<AudioSamples> Decode(std::span<const std::byte> bytes, const std::atomic<bool>& stop);
};

}  // namespace audio
