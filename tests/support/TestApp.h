#pragma once

// An App for one test. The windows it opened are closed and gone before it
// goes, and what shows the game before the game, as at the end of a run.
#include "app/App.h"
#include "support/Recorders.h"

class TestApp : public App {
 public:
  TestApp() = default;
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;
  ~TestApp() {
    StopTimers();
    GameWindowSource = nullptr;
    Recorders::CloseWindows();
    ForgetGame();
  }
};
