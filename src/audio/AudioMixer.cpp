/*
 * Mixes the playing sounds under one mutex. Add appends a voice, evicting the oldest once
 * kMaxVoices is reached. Mix sums each voice's next samples as floats, then rounds and clamps
 * them, and drops voices that reach their end.
 */
#include "audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace audio {

void AudioMixer::Add(std::shared_ptr<const AudioSamples> samples, float gain) {
  // Written as !(gain > 0) so that a NaN gain is refused as well.
  if (!samples || samples->empty() || !(gain > 0)) return;
  const std::lock_guard lock(mutex);
  if (voices.size() >= kMaxVoices) voices.erase(voices.begin());
  voices.push_back({std::move(samples), 0, std::min(gain, 1.0f)});
}

void AudioMixer::Clear() {
  const std::lock_guard lock(mutex);
  voices.clear();
}

void AudioMixer::Mix(int16_t* out, size_t count) {
  sum.assign(count, 0.0f);
  {
    const std::lock_guard lock(mutex);
    for (Voice& v : voices) {
      // A voice with fewer than count samples left adds only what it has; the rest of the sum
      // keeps its zero from the assign above.
      const size_t n = std::min(count, v.samples->size() - v.position);
      const int16_t* from = v.samples->data() + v.position;
      for (size_t i = 0; i < n; ++i) sum[i] += from[i] * v.gain;
      v.position += n;
    }
    std::erase_if(voices, [](const Voice& v) { return v.position >= v.samples->size(); });
  }
  for (size_t i = 0; i < count; ++i) {
    out[i] = static_cast<int16_t>(std::lround(std::clamp(sum[i], -32768.0f, 32767.0f)));
  }
}

bool AudioMixer::Idle() const {
  const std::lock_guard lock(mutex);
  return voices.empty();
}

}  // namespace audio
