#pragma once

#include "platform/Timer.h"

class App;

// Does ahead what a first change would wait for (GamePresenter::DrawAhead)
// once the view has shown its first frame: a part at each turn of the
// event loop, so that a key waits for one part at most rather than for the
// whole; then looks every second whether the table or the view changed.
class DrawAheadTimer : public platform::Timer {
 public:
  static constexpr int FirstFrameMs = 10;
  static constexpr int PartMs = 0;
  static constexpr int WatchMs = 1000;

  explicit DrawAheadTimer(App& app);
  void Action() override;

 private:
  App& app;
};
