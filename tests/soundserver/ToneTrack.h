#pragma once

#include <cstdint>
#include <vector>

// Where one pure tone sounds in a recording, in windows of 10 ms: a window
// holds the tone when its amplitude at that frequency reaches the
// threshold. Tones of other frequencies that are whole multiples of 100 Hz
// do not leak into it.
class ToneTrack {
 public:
  ToneTrack(const std::vector<int16_t>& samples, int rate, double frequency, double threshold);

  bool Heard() const { return first >= 0; }
  // Seconds from the start of the recording to the first window that holds
  // the tone, and to the end of the last one; -1 when it is never heard.
  double Onset() const;
  double End() const;
  double HeardSeconds() const;
  // Seconds in which both tones sound at once.
  double Overlap(const ToneTrack& other) const;
  double RecordedSeconds() const { return present.size() * kWindowSeconds; }

  static constexpr double kWindowSeconds = 0.01;

 private:
  std::vector<bool> present;
  long first = -1;
  long last = -1;
};
