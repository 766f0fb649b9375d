// The game view attaches itself to the game when it opens and lets go when
// it is destroyed, so the game never draws into a view that is gone.
#include "view/GameView.h"

#include <gtest/gtest.h>

#include "support/GamePlay.h"
#include "support/Recorders.h"

TEST(GameViewTest, TheGameLetsGoOfAViewThatIsGone) {
  Recorders recorders;
  GameManager::game = std::make_unique<GameInstance>();
  auto first = std::make_unique<GameView>();
  first->show();
  EXPECT_EQ(GameManager::ViewRef, first.get());
  EXPECT_EQ(GameManager::game->ViewRef, first.get());

  // A second view opening first, as when the game changes windows, keeps
  // the game when the old one goes.
  auto second = std::make_unique<GameView>();
  second->show();
  first.reset();
  EXPECT_EQ(GameManager::ViewRef, second.get());
  EXPECT_EQ(GameManager::game->ViewRef, second.get());

  second.reset();
  EXPECT_EQ(GameManager::ViewRef, nullptr);
  EXPECT_EQ(GameManager::game->ViewRef, nullptr);
  RunCountdown(*GameManager::game);  // ticks and the blankout with no view
  EXPECT_TRUE(GameManager::game->DoingBlankout);
  GameManager::game.reset();
}
