#pragma once

#include <QThread>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audio/AudioFormat.h"

namespace audio {

// Off the event thread because decoding there held keys and clicks up to
// 400 ms after the first frame (tools/measure/input_wait.sh); BM_SoundPreload
// (bench/AssetsBench.cpp) measures the preload.
//
// Decodes audio files one after another on a thread of its own, which runs
// its own event loop for the decoders, so that no caller waits for one.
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
  // still busy then (a decoder that hangs) is left to the end of the
  // process rather than waited for, and false is returned. Must be called
  // while the application object still stands.
  bool Stop(int waitMs = kStopWaitMs);

  static constexpr int kStopWaitMs = 5000;

 private:
  class Queue;

  std::mutex mutex;  // guards stopped and the start of a Decode
  bool stopped = false;
  std::unique_ptr<QThread> thread;
  Queue* queue;  // lives on the decoding thread, which deletes it as it ends
};

}  // namespace audio
