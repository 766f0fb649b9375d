#pragma once

// The stored state of one run, as at a launch before the preferences file
// is read: defaults and empty tables. Named as on the App.
#include "store/HighscoreManager.h"
#include "store/Preferences.h"
#include "store/WindowManager.h"

struct StoreObjects {
  HighscoreManager highscoreManager;
  WindowManager windowManager;
  Preferences preferences{highscoreManager, windowManager};
};
