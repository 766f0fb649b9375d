#include "app/GameDialogs.h"

#include "app/App.h"
#include "game/GameInstance.h"
#include "platform/MessageDialog.h"
#include "store/HighscoreManager.h"
#include "store/Preferences.h"
#include "view/GamePresenter.h"

GameDialogs::GameDialogs(GameInstance& game, const GamePresenter& presenter, std::function<void()> askForName)
    : game(game), presenter(presenter), askForName(std::move(askForName)) {
  game.AddListener(this);
}

GameDialogs::~GameDialogs() { game.RemoveListener(this); }

void GameDialogs::LevelShown() {
  if (Preferences::LaunchCount == 3 && game.Score > 3 && !App::DisplayedReviewDialog) OfferShare();
}

bool GameDialogs::TakesLostGame() {
  if (!presenter.ViewRef || game.Score <= 0 || !HighscoreManager::IsAHighscore(game.Score) || !askForName)
    return false;
  askForName();
  return true;
}

// The new board waits paused while the prompt is open.
void GameDialogs::OfferShare() {
  App::DisplayedReviewDialog = true;
  Preferences::Save();
  game.TimerPause();

  platform::MessageDialog dialog;
  dialog.Message =
      "Thank you for purchasing Pemola.\n\nPlease take a quick moment to let others know how you like the game.";
  dialog.Explanation = "You won't see this message again. You can always share later via the Help menu. Thank you!";
  dialog.ActionCaption = "Share on Facebook";
  dialog.CancelVisible = true;
  if (dialog.ShowModal() == platform::MessageDialog::Button::Action) App::LaunchShareOnFacebook();
}
