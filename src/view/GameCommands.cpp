/*
 * Routes every player command to the game, the preferences or the shell. Each game-changing
 * command first asks Waits, which is true while the shell awaits a lost game's name, and then
 * plays its sound before it calls the game. A wrong answer is handed on to the shell to follow the
 * lost game.
 */
#include "view/GameCommands.h"

#include "game/GameInstance.h"
#include "store/Preferences.h"
#include "view/ShellCommands.h"
#include "view/SoundAssets.h"

GameCommands::GameCommands(GameInstance& game, Preferences& preferences, ShellCommands& shell)
    : game(game), preferences(preferences), shell(shell) {}

bool GameCommands::Waits() const { return shell.AwaitsName(); }

// The mute preference is read at each sound.
void GameCommands::PlayFlip() const { SoundAssets::PlayUnlessMuted(SoundAssets::FlipPiece(), preferences.SoundMute); }

// The flip sound plays before the game deals, and only when the command is taken.
void GameCommands::NewGame() {
  if (Waits()) return;
  PlayFlip();
  game.NewGame(true);
}

void GameCommands::Reload() {
  if (Waits()) return;
  PlayFlip();
  game.BoardReload();
}

void GameCommands::TogglePause() {
  if (!Waits()) game.TimerToggle();
}

void GameCommands::ToggleAbout() {
  if (!Waits()) game.ToggleAbout();
}

void GameCommands::ToggleHighscore() {
  if (!Waits()) game.ToggleHighscore();
}

void GameCommands::ToggleStatistics() {
  if (!Waits()) game.ToggleStatistics();
}

// Goes through the screen's own toggle, so that toggle's Waits check still applies; on the game
// screen this does nothing.
void GameCommands::LeaveScreen() {
  if (game.ViewMode == ViewModes::About)
    ToggleAbout();
  else if (game.ViewMode == ViewModes::Highscore)
    ToggleHighscore();
  else if (game.ViewMode == ViewModes::Statistics)
    ToggleStatistics();
}

void GameCommands::Skip() {
  if (Waits()) return;
  // The same key ends the countdown, or during the blankout deals another board of the level.
  if (game.DoingBlankout)
    game.NewBoard(false, true, false);
  else
    game.DoBlankout();
}

void GameCommands::Answer(int32_t index, By by) {
  // An answer is ignored outside the blankout or after a loss. The keyboard hint counts a key
  // answer before the answer is judged.
  if (Waits() || !game.DoingBlankout || game.IsGameOver) return;
  if (by == By::Key) preferences.KeyboardHint += 1;
  if (game.ClickSelector(index) == AnswerOutcome::Wrong) shell.FollowLostGame();
}

// In a normal window, Escape does nothing here.
void GameCommands::LeaveFullscreen() {
  if (preferences.Fullscreen) shell.ToggleFullscreen();
}
