#pragma once

#include <functional>
#include <memory>
#include <string>

#include "audio/AudioFormat.h"

namespace audio {

// Off the event thread, so that reading and decoding a file never holds up
// keys and clicks (tools/measure/input_wait.sh); BM_SoundPreload
// (bench/AssetsBench.cpp) measures the preload.
//
// Decodes sound files (MP3, see Mp3Decoder) one after another on a thread
// of its own, so that no caller waits for one.
class AudioDecoding {
 public:
  // Called once per file, on the decoding thread (or on the caller's, after
  // Stop): the samples, or nothing when the file could not be decoded or
  // decoding was stopped before it was done.
  using Done = std::function<void(std::shared_ptr<const AudioSamples>)>;

  AudioDecoding();
  // Stops first, if that has not been done.
  ~AudioDecoding();
  AudioDecoding(const AudioDecoding&) = delete;
  AudioDecoding& operator=(const AudioDecoding&) = delete;

  // Queues the file and returns at once. A file whose owner (when one is
  // given) has gone by the time its turn comes is not decoded.
  void Decode(const std::string& path, Done done, std::weak_ptr<const void> owner = {});

  // Ends decoding: the file being decoded and every queued one are given
  // nothing, and the thread ends. Waits for it at most waitMs; a thread
  // still busy then (a done that does not return) is left to the end of
  // the process rather than waited for, and false is returned.
  bool Stop(int waitMs = kStopWaitMs);

  static constexpr int kStopWaitMs = 5000;

 private:
  class Shared;
  // Shared with the thread, which may outlive this object.
  std::shared_ptr<Shared> shared;
};

}  // namespace audio
