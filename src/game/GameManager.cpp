/*
 * Creates the game on the first call, and later calls restart it animated.
 */
#include "game/GameManager.h"

void GameManager::NewGame() {
  if (game)
    game->NewGame(true);
  else
    game = std::make_unique<GameInstance>();
}
