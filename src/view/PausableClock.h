#pragma once

#include <cstdint>

// Counts the time that passes while it runs, on a clock read by the caller
// (milliseconds of a monotonic clock): a stopwatch that pauses.
class PausableClock {
 public:
  // Starts counting from zero, running or paused.
  void Restart(int64_t now, bool paused);
  void SetPaused(bool paused, int64_t now);
  int64_t Elapsed(int64_t now) const;

 private:
  int64_t counted = 0;
  int64_t runningSince = 0;
  bool running = false;
};
