#pragma once

// The stored state of one run, as at a launch before the preferences file
// is read: defaults and empty tables. Named as on the App.
#include <gtest/gtest.h>

#include <memory>

#include "store/HighscoreManager.h"
#include "store/Preferences.h"
#include "store/WindowManager.h"
#include "support/StoreState.h"

struct StoreObjects {
  HighscoreManager highscoreManager;
  WindowManager windowManager;
  Preferences preferences{highscoreManager, windowManager};
};

// A test of the stored state against the real preferences file in a
// temporary home: objects made as at a launch, again whenever asked.
class StoreTest : public testing::Test {
 protected:
  // Objects as at a new launch, the files left as they are.
  void Relaunch() { store = std::make_unique<StoreObjects>(); }
  // A first launch: no files either.
  void Reset() {
    StoreState::RemoveFiles();
    Relaunch();
  }

  StoreState state;
  std::unique_ptr<StoreObjects> store = std::make_unique<StoreObjects>();
};
