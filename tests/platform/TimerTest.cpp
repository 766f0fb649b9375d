// Timers on the real event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/Ticks.h"
#include "platform/Timer.h"
#include "support/Recorders.h"

namespace {

// Counts each Action call, so a test can compare how often each timer fired.
class CountingTimer : public platform::Timer {
 public:
  void Action() override { ++fired; }
  int fired = 0;
};

// Spins the event loop for about the given time.
void RunEventLoopFor(int milliseconds) {
  // A local loop, ended by a single shot, lets pending timers fire without a main loop.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

TEST(TimerTest, ModesOffSingleAndMultiple) {
  CountingTimer single, multiple, off;
  // Over about 200 of spinning with a period of 10, a multiple timer fires many times. Checking
  // for only 3 leaves slack for a slow machine.
  for (CountingTimer* t : {&single, &multiple, &off}) t->SetPeriod(10);
  single.SetMode(platform::Timer::Single);
  multiple.SetMode(platform::Timer::Multiple);
  off.SetMode(platform::Timer::Multiple);
  // Turning the timer Off after Multiple must cancel the firing already scheduled.
  off.SetMode(platform::Timer::Off);
  RunEventLoopFor(200);
  EXPECT_EQ(single.fired, 1);
  EXPECT_EQ(single.Mode(), platform::Timer::Off) << "a single timer turns itself off";
  EXPECT_GE(multiple.fired, 3);
  EXPECT_EQ(off.fired, 0);
}

TEST(TimerTest, ATimerMayBeDroppedFromItsOwnAction) {
  struct SelfDropping : platform::Timer {
    std::unique_ptr<SelfDropping>* owner = nullptr;
    // Action destroys its own timer through the owner pointer, and the loop must go on without
    // using it afterwards.
    void Action() override { owner->reset(); }
  };
  auto timer = std::make_unique<SelfDropping>();
  timer->owner = &timer;
  timer->SetPeriod(5);
  timer->SetMode(platform::Timer::Multiple);
  RunEventLoopFor(50);
  EXPECT_FALSE(timer);
}

TEST(TimerTest, TicksCountSixtiethsOfASecond) {
  const int64_t start = platform::Ticks();
  QElapsedTimer clock;
  clock.start();
  RunEventLoopFor(250);
  // For example, 250 ms elapsed gives 15 ticks; the 2 ticks of slack absorb scheduling jitter.
  const double expected = clock.elapsed() * 60.0 / 1000.0;
  EXPECT_NEAR(static_cast<double>(platform::Ticks() - start), expected, 2.0);

  platform::SetTicksSource([] { return int64_t{42}; });
  EXPECT_EQ(platform::Ticks(), 42);
  // Passing nullptr restores the real clock, which must not have gone back past start.
  platform::SetTicksSource(nullptr);
  EXPECT_GE(platform::Ticks(), start);
}
