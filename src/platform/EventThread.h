#pragma once

#include <functional>

namespace platform {

// Runs a call on the application's event thread, between its events, from
// any thread. Without an application nothing runs.
void CallOnEventThread(std::function<void()> call);

}  // namespace platform
