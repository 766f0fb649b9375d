/*
 * Counts time in sixtieths of a second since the first call, unless a test installs its own
 * source; an empty function restores the clock.
 */
#include "platform/Ticks.h"

#include <QElapsedTimer>
#include <QThread>

namespace platform {
namespace {

std::function<int64_t()>& ticksSource() {
  static std::function<int64_t()> fn;
  return fn;
}

const QElapsedTimer& startClock() {
  static const QElapsedTimer clock = [] {
    QElapsedTimer c;
    c.start();
    return c;
  }();
  return clock;
}

}  // namespace

int64_t Ticks() {
  if (ticksSource()) return ticksSource()();
  // For 1.5 s elapsed: 1,500,000,000 × 60 / 1,000,000,000 = 90 ticks.
  return startClock().nsecsElapsed() * 60 / 1'000'000'000;
}

void SleepBriefly() {
  QThread::usleep(1000);
}

void SetTicksSource(std::function<int64_t()> fn) { ticksSource() = std::move(fn); }

}  // namespace platform
