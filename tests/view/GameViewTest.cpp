// The game view attaches itself to its presenter when it opens and lets go
// when it is destroyed, so the game is never drawn into a view that is gone;
// and a view whose presenter went first draws nothing and passes nothing on.
#include "view/GameView.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include "support/FakeShell.h"
#include "support/GamePlay.h"
#include "support/Recorders.h"
#include "support/StoreObjects.h"
#include "view/GameCommands.h"
#include "view/GamePresenter.h"

namespace {

class GameViewTest : public testing::Test {
 protected:
  Recorders recorders;
  StoreObjects store;
  GameInstance game;
  FakeShell shell;
  GameCommands commands{game, store.preferences, shell};
  std::shared_ptr<GamePresenter> presenter =
      std::make_shared<GamePresenter>(game, store.preferences, store.highscoreManager, commands);
};

}  // namespace

TEST_F(GameViewTest, ThePresenterLetsGoOfAViewThatIsGone) {
  auto first = std::make_unique<GameView>(presenter);
  first->show();
  EXPECT_EQ(presenter->ViewRef, first.get());

  // A second view opening first, as when the game changes windows, keeps
  // the game when the old one goes.
  auto second = std::make_unique<GameView>(presenter);
  second->show();
  first.reset();
  EXPECT_EQ(presenter->ViewRef, second.get());

  second.reset();
  EXPECT_EQ(presenter->ViewRef, nullptr);
  RunCountdown(game);  // ticks and the blankout with no view
  EXPECT_TRUE(game.DoingBlankout);
}

TEST_F(GameViewTest, AViewOutlivingItsPresenterIsInert) {
  auto view = std::make_unique<GameView>(presenter);
  view->resize(600, 400);
  view->show();
  presenter.reset();  // the game is forgotten while its window still closes
  view->grab();       // a paint
  QKeyEvent key(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "p");
  QCoreApplication::sendEvent(view.get(), &key);
  EXPECT_FALSE(game.IsPaused()) << "the key reached no game";
  view.reset();  // and goes without touching the presenter
}
