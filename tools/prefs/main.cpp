// Writes a preferences file where the game will read it (HOME and
// XDG_DATA_HOME as set): the default highscore table with a few more
// results, a game some levels on, and the window mode.
//   pemola_prefs fullscreen|windowed [levels to skip]
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/GameInstance.h"
#include "store/HighscoreManager.h"
#include "store/Preferences.h"

namespace {

struct Result {
  const char* name;
  int32_t level;
  int daysAgo;
};

// 28 November 2026, 19:40, in seconds since 1904 as the table stores dates.
constexpr double ResultsDate = 3878739600.0;
constexpr double Day = 86400.0;
constexpr Result Results[] = {
    {"Ines K.", 27, 0}, {"Oskar T.", 14, 2}, {"Mira S.", 9, 5}, {"Pavel N.", 4, 9}};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // the game's timers and pictures need one
  const std::string mode = argc > 1 ? argv[1] : "";
  if ((mode != "fullscreen" && mode != "windowed") || argc > 3) {
    std::fprintf(stderr, "usage: %s fullscreen|windowed [levels to skip]\n", argv[0]);
    return 2;
  }
  const int32_t skip = argc > 2 ? std::atoi(argv[2]) : 0;

  HighscoreManager::LoadScores("");
  for (const Result& r : Results) HighscoreManager::AddScore(r.name, r.level, ResultsDate - r.daysAgo * Day);
  GameInstance game;
  game.SkipLevels(skip);
  Preferences::GameData = game.GetState();
  Preferences::Fullscreen = mode == "fullscreen";
  Preferences::Save();

  const auto file = Preferences::GetPrefFile(false);
  if (!file) {
    std::fprintf(stderr, "%s: no preferences written\n", argv[0]);
    return 1;
  }
  std::printf("%s\n", file->c_str());
  return 0;
}
