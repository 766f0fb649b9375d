// Saves the preferences as the game does, for the tests that kill a save.
//   pemola_save_loop once N   launches (loading the file), saves version N
//                             (1 or 2) and ends
//   pemola_save_loop loop     launches, then saves versions 1 and 2 in turn
//                             until killed, printing each version once saved
// Both versions fill the file as a long-played game does, so a save writes
// several pages; they differ all through, so a mix of them is told apart.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "store/HighscoreManager.h"
#include "store/Preferences.h"
#include "store/WindowManager.h"

namespace {

void fill(Preferences& preferences, HighscoreManager& highscores, int version) {
  preferences.LaunchCount = 40 + version;
  preferences.KeyboardHint = version;
  preferences.UserName = "Version " + std::to_string(version);
  preferences.GameData.clear();
  highscores.ScoreName.clear();
  highscores.ScoreLevel.clear();
  highscores.ScoreDate.clear();
  highscores.ScoreNew.clear();
  for (int i = 0; i < 20; ++i) {
    highscores.ScoreName.push_back(std::string(2000, char('a' + version)) + std::to_string(i));
    highscores.ScoreLevel.push_back(i + version);
    highscores.ScoreDate.push_back(3.8e9 + i * version);
    highscores.ScoreNew.push_back(false);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  HighscoreManager highscores;
  WindowManager windows;
  Preferences preferences(highscores, windows);
  preferences.Load();
  if (mode == "once" && argc > 2) {
    fill(preferences, highscores, std::atoi(argv[2]));
    preferences.Save();
    return 0;
  }
  if (mode != "loop") {
    std::fprintf(stderr, "usage: %s once 1|2 | loop\n", argv[0]);
    return 2;
  }
  for (int version = 1;; version = 3 - version) {
    fill(preferences, highscores, version);
    preferences.Save();
    std::printf("%d\n", version);
    std::fflush(stdout);
  }
}
