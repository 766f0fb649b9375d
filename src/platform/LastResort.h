#pragma once

#include <functional>

namespace platform {

// The last resort for a failure that nothing handled: one line on stderr
// and the exit status below, never a hung window.
inline constexpr int UnhandledFailureStatus = 70;

// Makes std::terminate end the program that way.
void InstallLastResort();

// Runs deliver; an exception that escapes it ends the program that way.
bool RunGuarded(const std::function<bool()>& deliver);

}  // namespace platform
