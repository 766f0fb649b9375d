#pragma once

// Hears a game as its presenter would and writes down every report, in
// order, one word each (with the transition or the flag where there is one).
#include <string>
#include <vector>

#include "game/GameInstance.h"
#include "game/GameListener.h"

class RecordingListener : public GameListener {
 public:
  explicit RecordingListener(GameInstance& game) : game(game) { game.AddListener(this); }
  ~RecordingListener() override { game.RemoveListener(this); }
  RecordingListener(const RecordingListener&) = delete;
  RecordingListener& operator=(const RecordingListener&) = delete;

  void ChangeBegins() override { events.push_back("ChangeBegins"); }
  void ChangeEnds(Transition transition, bool reverse) override {
    static const char* const names[] = {"Fade", "BoardSlide", "ViewSlide"};
    events.push_back(std::string("ChangeEnds ") + names[static_cast<int>(transition)] + (reverse ? " reverse" : ""));
  }
  void Changed() override { events.push_back("Changed"); }
  void LevelReached(bool boardChanged) override {
    events.push_back(boardChanged ? "LevelReached board" : "LevelReached");
  }
  void LevelShown() override { events.push_back("LevelShown"); }
  void GameLost() override { events.push_back("GameLost"); }
  void AnswerRefused() override { events.push_back("AnswerRefused"); }

  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : events) n += e == event;
    return n;
  }

  std::vector<std::string> events;

 private:
  GameInstance& game;
};
