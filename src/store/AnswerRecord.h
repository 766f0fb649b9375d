#pragma once

#include <cstdint>
#include <vector>

// One answer of a game, as the history keeps it.
struct AnswerRecord {
  // When it was given: UTC, milliseconds since 1970.
  int64_t answeredAt = 0;
  // The level played (the score before the answer, plus one), the board's
  // side and the shapes in play, in selector order.
  int32_t level = 1;
  int32_t boardSize = 2;
  std::vector<int32_t> shapes;
  // The asked cell (row after row, from 0), the shape that stood there and
  // the shape answered.
  int32_t cell = 0;
  int32_t shapeShown = 0;
  int32_t shapeAnswered = 0;
  // From the blankout to the answer, paused time left out.
  int64_t answerMs = 0;
};
