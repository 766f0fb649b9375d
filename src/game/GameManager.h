#pragma once

#include <memory>

#include "game/GameInstance.h"

// Owns the one game for the whole run.
namespace GameManager {

inline std::unique_ptr<GameInstance> game;

// Starts a new game: the first one creates the game object.
void NewGame();

}  // namespace GameManager
