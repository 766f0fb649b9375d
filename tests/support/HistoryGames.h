#pragma once

// Games to record, for the history's tests.
#include <cstdint>

#include "store/GameRecord.h"
#include "support/HistoryFixture.h"

namespace history_test {

// A game of the given number of answers, all right but the last when it
// ended by a wrong answer, begun at start and one answer every 7 s.
inline GameRecord MakeGame(int answers, int64_t start = March1Noon, EndedBy how = EndedBy::WrongAnswer) {
  GameRecord game;
  game.startedAt = start;
  game.endedBy = how;
  game.shapes = {2, 1};
  for (int i = 0; i < answers; ++i) {
    AnswerRecord a;
    a.answeredAt = start + (i + 1) * 7000;
    a.level = i + 1;
    a.boardSize = i < 3 ? 2 : 3;
    a.shapes = {2, 1};
    a.cell = i % 4;
    a.shapeShown = 1 + i % 2;
    const bool wrong = how == EndedBy::WrongAnswer && i == answers - 1;
    a.shapeAnswered = wrong ? 3 - a.shapeShown : a.shapeShown;
    a.answerMs = 1000 + 100 * i;
    game.answers.push_back(a);
  }
  game.level = how == EndedBy::WrongAnswer ? answers : answers + 1;
  game.boardSize = game.level > 3 ? 3 : 2;
  game.endedAt = start + (answers + 1) * 7000;
  game.playedMs = game.endedAt - start;
  return game;
}

}  // namespace history_test
