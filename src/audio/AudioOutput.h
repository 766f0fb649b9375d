#pragma once

#include <memory>
#include <string>

#include "audio/AudioDecoding.h"

namespace audio {

// Our own output and mixer, because every sound must be heard whatever
// the silence before it and sounds must overlap: the sound-server test
// (tests/soundserver) checks both through a real PulseAudio, and
// BM_SoundPlay (bench/AssetsBench.cpp) measures a play.
//
// The one sound output of the program, and the decoding of its sounds.
// Every sound started mixes into the output, so sounds overlap. The output
// device is opened, fed and closed on a thread of its own: Start only
// queues the sound and returns. Without an audio device nothing is heard
// and nothing is reported. Both threads are stopped before the application
// object goes.
class AudioOutput {
 public:
  static AudioOutput& Instance();

  // Decodes the file on the decoding thread; see AudioDecoding::Decode.
  void Decode(const std::string& path, AudioDecoding::Done done, std::weak_ptr<const void> owner = {});

  // gain: 0 (silent) to 1 (as recorded), applied to the samples.
  void Start(std::shared_ptr<const AudioSamples> samples, float gain);

 private:
  AudioOutput();
  ~AudioOutput();
  static void Shutdown();

  struct Engine;
  AudioDecoding decoding;
  std::unique_ptr<Engine> engine;
};

}  // namespace audio
