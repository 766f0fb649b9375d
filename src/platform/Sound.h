#pragma once

#include <functional>
#include <memory>
#include <string>

#include "audio/AudioDecoding.h"

namespace platform {

// A sound loaded from a file, with a volume from 0 to 100 that stays set
// between plays. The file is decoded on the decoding thread, so neither
// Open nor Play waits for a decoder; a sound played again while it still
// plays overlaps itself.
class Sound {
 public:
  // The sound in the file at path, or nothing when there is no such file.
  // Decoding starts now; a file that does not decode gives a silent sound.
  static std::unique_ptr<Sound> Open(const std::string& path);
  // Never waits: decoding still running finishes without it.
  ~Sound();

  // Starts the sound at its current volume and returns at once. Played
  // before its decoding is done, it is heard as soon as that is.
  void Play();
  int Volume() const { return volume; }
  void SetVolume(int value);
  const std::string& Path() const { return path; }
  // Decoding has ended and gave no sound (a damaged file, or decoding was
  // stopped first).
  bool Failed() const;
  // Seconds of sound, 0 when there is none; waits for decoding to end (at
  // most kDurationWaitMs).
  double Duration() const;

  // Tests see every play (the sound and its volume at that moment) and
  // silence the real output; an empty observer restores it.
  static void SetPlayObserver(std::function<void(const Sound&)> observer);

  static constexpr int kDurationWaitMs = 60000;

 private:
  class Samples;
  Sound(std::string path, std::shared_ptr<Samples> samples);

  std::string path;
  std::shared_ptr<Samples> samples;
  int volume = 100;
};

}  // namespace platform
