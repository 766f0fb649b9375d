// A failure that nothing handled ends the program at once with one line on
// stderr and a non-zero status.
#include "platform/LastResort.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(LastResortDeathTest, UnhandledFailuresEndTheProgramWithOneLine) {
  const auto exitsWith70 = testing::ExitedWithCode(platform::UnhandledFailureStatus);
  EXPECT_EXIT(platform::RunGuarded([]() -> bool { throw std::runtime_error("the board is gone"); }), exitsWith70,
              "^pemola: unhandled failure: the board is gone\n$");
  EXPECT_EXIT(platform::RunGuarded([]() -> bool { throw 42; }), exitsWith70,
              "^pemola: unhandled failure: unknown exception\n$");
  EXPECT_EXIT(
      {
        platform::InstallLastResort();
        std::terminate();
      },
      exitsWith70, "^pemola: unhandled failure: terminate called\n$");
}

TEST(LastResortTest, ADeliveryThatSucceedsGivesItsResult) {
  EXPECT_TRUE(platform::RunGuarded([] { return true; }));
  EXPECT_FALSE(platform::RunGuarded([] { return false; }));
}
