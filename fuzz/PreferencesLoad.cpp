// Preferences::Load from a preferences file holding any bytes. The file lies
// in a temporary library folder, never in the user's own.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "store/WindowManager.h"
#include "platform/Alerts.h"
#include "store/HighscoreManager.h"
#include "store/Preferences.h"

namespace {

// The temporary folder, made once per process and removed by removeHome at normal exit.
std::string home;
std::string prefFile;

void removeHome() { std::filesystem::remove_all(home); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/pemola-fuzz-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  home = folder;
  std::atexit(removeHome);
  setenv("HOME", folder, 1);
  setenv("XDG_DATA_HOME", (home + "/share").c_str(), 1);
  platform::SetMsgBoxHandler([](const std::string&) {});
  // Looked up only after HOME and XDG_DATA_HOME point into the new folder, then kept in prefFile
  // for every input.
  const auto file = Preferences::GetPrefFile(true);
  if (!file) std::abort();
  prefFile = *file;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    // Truncating keeps a shorter input from leaving bytes of an earlier one, and the closing brace
    // flushes the stream before Load reads the file.
    std::ofstream file(prefFile, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FUZZ_CHECK(file.good());
  }
  // Fresh objects for each input, so nothing loaded before carries over.
  HighscoreManager table;
  WindowManager bounds;
  Preferences preferences(table, bounds);
  preferences.Load();
  FUZZ_CHECK(table.ScoreName.size() <= HighscoreManager::MaxEntries);
  return 0;
}
