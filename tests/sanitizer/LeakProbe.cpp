// Loads the sound libraries as the game does, and leaks four blocks of its
// own, each in a way that an allowance for a library's leaks could hide:
// from plain code, from a slot that Qt's event loop (which runs in GLib)
// calls, through the C library's vasprintf, and from a constructor run as
// the program is loaded. Run by own_leak_check.sh, which expects all four
// in the leak report.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>

#include "audio/AudioDecoding.h"

namespace {

// Sizes that nothing else leaks, to find each in the report.
constexpr size_t PlainSize = 1111;
constexpr size_t SlotSize = 2222;
constexpr size_t LoadSize = 3333;

// The pointers are dropped in functions that have returned by the time the
// checker runs, so no stack or register still holds them.
__attribute__((noinline)) void LeakPlain() {
  void* volatile block = std::malloc(PlainSize);
  std::memset(block, 1, PlainSize);
}

__attribute__((noinline)) void LeakFromEventLoop() {
  void* volatile block = std::malloc(SlotSize);
  std::memset(block, 2, SlotSize);
}

__attribute__((noinline)) void LeakFormatted(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char* volatile text = nullptr;
  char* out = nullptr;
  if (vasprintf(&out, format, args) >= 0) text = out;
  va_end(args);
  std::fprintf(stderr, "formatted %zu bytes\n", std::strlen(text) + 1);
}

struct LeakAtLoad {
  LeakAtLoad() {
    void* volatile block = std::malloc(LoadSize);
    std::memset(block, 3, LoadSize);
  }
};
const LeakAtLoad leakAtLoad;

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Qt's audio devices start the sound server's client; a sound decoded on
  // the decoding thread brings in the decoder, as in the game.
  std::fprintf(stderr, "audio outputs: %lld\n", static_cast<long long>(QMediaDevices::audioOutputs().size()));
  {
    audio::AudioDecoding decoding;
    std::promise<long> decoded;
    decoding.Decode(PEMOLA_SOURCE_RESOURCES "/FlipPiece.mp3",
                    [&decoded](auto samples) { decoded.set_value(samples ? static_cast<long>(samples->size()) : -1); });
    std::fprintf(stderr, "decoded samples: %ld\n", decoded.get_future().get());
  }
  LeakPlain();
  LeakFormatted("own leak through vasprintf, %d", 33333);
  QTimer::singleShot(0, [] {
    LeakFromEventLoop();
    QCoreApplication::quit();
  });
  const int status = QCoreApplication::exec();
  std::fprintf(stderr, "leaked\n");
  return status;
}
