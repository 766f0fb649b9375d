// Writes a preferences file where the game will read it (HOME and
// XDG_DATA_HOME as set): the default highscore table with a few more
// results, a game some levels on, and the window mode. Or prints what such
// a file holds, one line per setting and per highscore, for the end-to-end
// tests and for looking by hand.
//   pemola_prefs fullscreen|windowed [levels to skip [window bounds text [keyboard hint]]]
//   pemola_prefs unbeatable   (fullscreen, and a table of twenty results at
//                              level 9999: no lost game asks for a name)
//   pemola_prefs show
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "store/WindowManager.h"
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

// Saves the preferences and prints where; fails when nothing was written.
int Saved(Preferences& preferences, const char* program) {
  preferences.Save();
  const auto file = Preferences::GetPrefFile(false);
  if (!file) {
    std::fprintf(stderr, "%s: no preferences written\n", program);
    return 1;
  }
  std::printf("%s\n", file->c_str());
  return 0;
}

int write(const std::string& mode, int32_t skip, const std::string& bounds, int32_t hint, const char* program) {
  HighscoreManager highscores;
  WindowManager windows;
  Preferences preferences(highscores, windows);
  highscores.LoadScores("");
  for (const Result& r : Results) highscores.AddScore(r.name, r.level, ResultsDate - r.daysAgo * Day);
  GameInstance game;
  game.SkipLevels(skip);
  preferences.GameData = game.GetState();
  preferences.Fullscreen = mode == "fullscreen";
  preferences.KeyboardHint = hint;
  windows.WindowBoundsFromString(bounds);
  return Saved(preferences, program);
}

// Loading counts a launch, so LaunchCount shows one more than is stored.
int show(const char* program) {
  HighscoreManager highscores;
  WindowManager windows;
  Preferences preferences(highscores, windows);
  const auto file = Preferences::GetPrefFile(false);
  if (!file) {
    std::fprintf(stderr, "%s: no preferences file\n", program);
    return 1;
  }
  preferences.Load();
  std::printf("Fullscreen %d\nUserName %s\nSoundMute %d\n", preferences.Fullscreen,
              preferences.UserName.c_str(), preferences.SoundMute);
  std::printf("WindowBounds %s\n", windows.WindowBoundsString().c_str());
  if (!preferences.GameData.empty()) {
    GameInstance game;
    game.SetState(preferences.GameData);
    std::printf("Game score %d, board %d\n", game.Score, game.BoardSize);
  }
  for (size_t i = 0; i < highscores.ScoreName.size(); ++i)
    std::printf("Score %s|%d|%.0f\n", highscores.ScoreName[i].c_str(), highscores.ScoreLevel[i],
                highscores.ScoreDate[i]);
  return 0;
}

// A table no game can enter, for measuring play that loses on purpose.
int unbeatable(const char* program) {
  HighscoreManager highscores;
  WindowManager windows;
  Preferences preferences(highscores, windows);
  for (int i = 0; i < HighscoreManager::MaxEntries; ++i) highscores.AddScore("Unbeatable", 9999, ResultsDate);
  return Saved(preferences, program);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // the game's timers and pictures need one
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "show" && argc == 2) return show(argv[0]);
  if (mode == "unbeatable" && argc == 2) return unbeatable(argv[0]);
  if ((mode != "fullscreen" && mode != "windowed") || argc > 5) {
    std::fprintf(stderr,
                 "usage: %s fullscreen|windowed [levels to skip [window bounds [keyboard hint]]]\n       %s unbeatable\n"
                 "       %s show\n",
                 argv[0], argv[0], argv[0]);
    return 2;
  }
  return write(mode, argc > 2 ? std::atoi(argv[2]) : 0, argc > 3 ? argv[3] : "", argc > 4 ? std::atoi(argv[4]) : 0,
               argv[0]);
}
