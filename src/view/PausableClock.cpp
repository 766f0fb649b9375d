/*
 * Adds up running spans: counted holds the finished ones, runningSince the current one's start; a
 * reading earlier than that start adds nothing.
 */
#include "view/PausableClock.h"

#include <algorithm>

void PausableClock::Restart(int64_t now, bool paused) {
  counted = 0;
  runningSince = now;
  running = !paused;
}

void PausableClock::SetPaused(bool paused, int64_t now) {
  if (paused == !running) return;
  if (paused) counted += std::max<int64_t>(0, now - runningSince);
  runningSince = now;
  running = !paused;
}

int64_t PausableClock::Elapsed(int64_t now) const {
  return counted + (running ? std::max<int64_t>(0, now - runningSince) : 0);
}
