// The highscore table read from any stored string: reading ends and the
// table stays within its size.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/Alerts.h"
#include "store/HighscoreManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::SetMsgBoxHandler([](const std::string&) {});
  HighscoreManager table;
  table.LoadScores(std::string(reinterpret_cast<const char*>(data), size));
  const size_t entries = table.ScoreName.size();
  FUZZ_CHECK(entries <= HighscoreManager::MaxEntries);
  FUZZ_CHECK(table.ScoreLevel.size() == entries && table.ScoreDate.size() == entries &&
             table.ScoreNew.size() == entries);
  table.GetScores();
  table.IsAHighscore(7);
  return 0;
}
