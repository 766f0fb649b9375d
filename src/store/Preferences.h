#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

class HighscoreManager;
class WindowManager;

// How the player wants the screen's changes shown: as the desktop asks
// (animated unless it asks for reduced motion), always as a single cut, or
// always animated.
enum class MotionChoice { FollowDesktop, Reduce, Full };

// The settings that outlive a run, read and written directly by the rest of
// the program, and the preferences file they are kept in. The file also
// carries the window bounds and the highscore table, handed to and taken
// from the two objects given at construction.
class Preferences {
 public:
  Preferences(HighscoreManager& highscores, WindowManager& windows);

  int32_t LaunchCount = 0;
  bool Fullscreen = true;
  int32_t KeyboardHint = 0;
  std::string UserName;
  bool SoundMute = false;
  std::string GameData;
  MotionChoice Motion = MotionChoice::FollowDesktop;

  // Reads the preferences file into the fields above; also hands the stored
  // window bounds and highscores on to their objects. Temporaries that a
  // save killed before this launch left beside the file are removed.
  void Load();
  // Rewrites the whole preferences file from the fields above (the motion
  // choice only when it is not to follow the desktop, so that a file of the
  // defaults stays as it was before the choice existed); writes
  // nothing when Load found a file it could not read, so that what the
  // file holds is never lost to the defaults.
  void Save() const;
  // Where the preferences file lies, or nothing when its folders are missing;
  // with create, the missing folders are made first.
  static std::optional<std::string> GetPrefFile(bool create);

 private:
  HighscoreManager& highscores;
  WindowManager& windows;
  // Made at launch: a save's temporary older than this is not another
  // running copy's.
  const std::chrono::system_clock::time_point launchedAt = std::chrono::system_clock::now();
  bool fileRefused = false;
};
