// A game without any window counting down on its own one-second timer, on
// the real event loop.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "support/RecordingListener.h"

// The only test that waits for real seconds: the game's own timer must
// blank the board out after five one-second ticks. It waits for the
// blankout, however late a busy machine makes it.
TEST(CountdownTimerTest, RealCountdownBlanksOutAfterFiveTicks) {
  GameInstance game;
  RecordingListener heard(game);
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (game.DoingBlankout || clock.elapsed() > 60000) loop.quit();
  });
  poll.start(20);
  loop.exec();
  ASSERT_TRUE(game.DoingBlankout);
  EXPECT_EQ(game.CountDown, 0);
  EXPECT_FALSE(game.tmr);
  EXPECT_GE(clock.elapsed(), 4900);
  EXPECT_EQ(heard.Count("Changed"), 5);
}
