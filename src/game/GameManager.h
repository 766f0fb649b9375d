#pragma once

#include <memory>

#include "game/GameInstance.h"

// Owns the one game of the run.
class GameManager {
 public:
  std::unique_ptr<GameInstance> game;

  // Starts a new game: the first one creates the game object.
  void NewGame();
};
