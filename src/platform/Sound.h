#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/AudioDecoding.h"

namespace platform {

// A sound loaded from a file, with a volume from 0 to 100 that stays set
// between plays. Play hands the decoded samples to the output and returns
// at once; a sound played again while it still plays overlaps itself.
class Sound {
 public:
  // The sound in the file at path, decoded before this returns, or nothing
  // when it cannot be decoded.
  static std::unique_ptr<Sound> Open(const std::string& path);
  // The sound in the file at path, decoded on a thread of its own, or
  // nothing when there is no such file. A play asked for before decoding
  // is done is heard when it is done; a file that does not decode stays
  // silent.
  static std::unique_ptr<Sound> OpenInBackground(const std::string& path);
  // Stops decoding that is still running and waits for its thread. Decoding
  // still running when the application object goes is stopped then.
  ~Sound();

  void Play();
  int Volume() const { return volume; }
  void SetVolume(int value);
  const std::string& Path() const { return path; }
  // Seconds of sound, 0 when the file did not decode; waits for decoding.
  double Duration() const;

  // Tests see every play (the sound and its volume at that moment) and
  // silence the real output; an empty observer restores it.
  static void SetPlayObserver(std::function<void(const Sound&)> observer);

 private:
  class Decoding;
  Sound(std::string path, std::unique_ptr<Decoding> decoding);

  std::string path;
  std::unique_ptr<Decoding> decoding;
  int volume = 100;
};

}  // namespace platform
