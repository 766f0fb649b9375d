// The game view attaches itself to its presenter when it opens and lets go
// when it is destroyed, so the game is never drawn into a view that is gone.
#include "view/GameView.h"

#include <gtest/gtest.h>

#include "support/GamePlay.h"
#include "support/Recorders.h"
#include "support/StoreObjects.h"
#include "view/GamePresenter.h"

TEST(GameViewTest, ThePresenterLetsGoOfAViewThatIsGone) {
  Recorders recorders;
  StoreObjects store;
  GameInstance game;
  GamePresenter presenter(game, store.preferences, store.highscoreManager);
  auto first = std::make_unique<GameView>(&presenter);
  first->show();
  EXPECT_EQ(presenter.ViewRef, first.get());

  // A second view opening first, as when the game changes windows, keeps
  // the game when the old one goes.
  auto second = std::make_unique<GameView>(&presenter);
  second->show();
  first.reset();
  EXPECT_EQ(presenter.ViewRef, second.get());

  second.reset();
  EXPECT_EQ(presenter.ViewRef, nullptr);
  RunCountdown(game);  // ticks and the blankout with no view
  EXPECT_TRUE(game.DoingBlankout);
}
