// The sound decoder given any bytes: it returns, and what it gives is
// whole stereo frames.
#include <atomic>
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "audio/Mp3Decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::atomic<bool> stop = false;
  const auto samples = audio::Mp3Decoder::Decode(std::as_bytes(std::span(data, size)), stop);
  if (samples) FUZZ_CHECK(!samples->empty() && samples->size() % audio::kAudioChannels == 0);
  return 0;
}
