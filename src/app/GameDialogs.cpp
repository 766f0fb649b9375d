/*
 * Listens to the game for the object's whole life. A shown level may open the share prompt once,
 * and a lost game either asks for a name or starts the next game at once.
 */
#include "app/GameDialogs.h"

#include "app/App.h"
#include "game/GameInstance.h"
#include "platform/MessageDialog.h"
#include "platform/Translation.h"
#include "view/GamePresenter.h"

GameDialogs::GameDialogs(App& app, GameInstance& game, const GamePresenter& presenter,
                         std::function<void()> askForName)
    : app(app),
      game(game), presenter(presenter), askForName(std::move(askForName)) {
  // Paired with RemoveListener in the destructor, so the game stops calling this object when it
  // goes.
  game.AddListener(this);
}

GameDialogs::~GameDialogs() { game.RemoveListener(this); }

void GameDialogs::LevelShown() {
  // All three must hold: exactly the third launch, a score above three, and no prompt yet this
  // run. OfferShare sets the flag, so it fires at most once.
  if (app.preferences.LaunchCount == 3 && game.Score > 3 && !app.DisplayedReviewDialog) OfferShare();
}

// The game asks the table with its score; the entry is made with the
// level shown, one more.
void GameDialogs::FollowLostGame() {
  // A name is asked only with a view, a positive score the table accepts, and a callback set.
  // Otherwise, as with score 0, the next game starts at once.
  if (presenter.ViewRef && game.Score > 0 && app.highscoreManager.IsAHighscore(game.Score) && askForName)
    askForName();
  else
    game.NewGame(true);
}

// The new board waits paused while the prompt is open.
void GameDialogs::OfferShare() {
  // Set before the modal dialog runs, so a LevelShown arriving while it is open finds the flag
  // already set.
  app.DisplayedReviewDialog = true;
  app.preferences.Save();
  game.TimerPause();

  platform::MessageDialog dialog;
  dialog.Message = platform::Translate(
      "GameDialogs",
      "Thank you for purchasing Pemola.\n\nPlease take a quick moment to let others know how you like the game.");
  dialog.Explanation = platform::Translate(
      "GameDialogs", "You won't see this message again. You can always share later via the Help menu. Thank you!");
  dialog.ActionCaption = platform::Translate("GameDialogs", "Share on Facebook");
  dialog.CancelVisible = true;
  if (dialog.ShowModal() == platform::MessageDialog::Button::Action) App::LaunchShareOnFacebook();
}
