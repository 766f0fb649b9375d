#pragma once

#include <functional>

namespace platform {

// The steps of one quit. Once requested it always completes: every open
// window is offered its close (last opened first) while Quitting() is
// true, then the close handler runs, then the loop is told to end with the
// status asked for. Requests during or after it change nothing.
//
// The application makes one for its run. Quit requests reach the sequence
// made last that is still alive, so a test can run the steps with an end
// of its own instead of ending an event loop.
class QuitSequence {
 public:
  QuitSequence(std::function<void()> close, std::function<void(int)> endLoop);
  ~QuitSequence();
  QuitSequence(const QuitSequence&) = delete;
  QuitSequence& operator=(const QuitSequence&) = delete;

  // The sequence that quit requests reach, or nullptr.
  static QuitSequence* Current();

  void Request(int status);
  bool Quitting() const { return quitting; }

 private:
  std::function<void()> close;
  std::function<void(int)> endLoop;
  bool quitting = false;
};

}  // namespace platform
