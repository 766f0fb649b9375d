#include "platform/QuitSequence.h"

#include <utility>
#include <vector>

#include "platform/Window.h"

namespace platform {
namespace {

// The live sequences, oldest first.
std::vector<QuitSequence*>& live() {
  static std::vector<QuitSequence*> sequences;
  return sequences;
}

}  // namespace

QuitSequence::QuitSequence(std::function<void()> onClose, std::function<void(int)> onEnd)
    : close(std::move(onClose)), endLoop(std::move(onEnd)) {
  live().push_back(this);
}

QuitSequence::~QuitSequence() { std::erase(live(), this); }

QuitSequence* QuitSequence::Current() { return live().empty() ? nullptr : live().back(); }

void QuitSequence::Request(int status) {
  // A window's close may ask for the quit that is already running.
  if (quitting) return;
  quitting = true;
  const std::vector<Window*> windows = Window::OpenWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->Close();
  if (close) close();
  if (endLoop) endLoop(status);
}

}  // namespace platform
