/*
 * Both paths end in fail: the terminate handler set by InstallLastResort, and RunGuarded's
 * catches. fail writes one line to stderr and flushes it by hand, because std::_Exit flushes no
 * streams. It then exits with UnhandledFailureStatus, running no destructors or atexit handlers.
 */
#include "platform/LastResort.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace platform {
namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "pemola: unhandled failure: %s\n", what);
  std::fflush(stderr);
  std::_Exit(UnhandledFailureStatus);
}

}  // namespace

void InstallLastResort() {
  std::set_terminate([] { fail("terminate called"); });
}

bool RunGuarded(const std::function<bool()>& deliver) {
  try {
    return deliver();
  } catch (const std::exception& e) {
    fail(e.what());
  } catch (...) {
    fail("unknown exception");
  }
}

}  // namespace platform
