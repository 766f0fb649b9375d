#pragma once

#include <functional>

#include "game/GameListener.h"

class App;
class GameInstance;
class GamePresenter;

// Decides the dialogs that follow what happens in the game: the name
// dialog after a lost game that earned a place in the highscore table (when
// the game is shown), else the next game at once; and the share prompt,
// asked once per run in the third launch once the game has gone past level
// four. It reads and saves the app's preferences and reads its highscore
// table.
class GameDialogs : public GameListener {
 public:
  // askForName shows the name dialog without waiting; its answer starts the next game.
  GameDialogs(App& app, GameInstance& game, const GamePresenter& presenter, std::function<void()> askForName);
  ~GameDialogs() override;
  GameDialogs(const GameDialogs&) = delete;
  GameDialogs& operator=(const GameDialogs&) = delete;

  void LevelShown() override;
  // After a wrong answer ended the game.
  void FollowLostGame();

 private:
  void OfferShare();

  App& app;
  GameInstance& game;
  const GamePresenter& presenter;
  std::function<void()> askForName;
};
