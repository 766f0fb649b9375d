#pragma once

#include <cstdint>
#include <vector>

// An answer given within the selector row, as the game reports it.
struct AnswerReport {
  // The level played (Score + 1 before the answer), the board's side and
  // the shapes in play in selector order.
  int32_t level = 1;
  int32_t boardSize = 2;
  std::vector<int32_t> shapes;
  // The asked cell, the shape that stood there (0 when the cell lies off
  // the board) and the shape answered.
  int32_t cell = 0;
  int32_t shapeShown = 0;
  int32_t shapeAnswered = 0;
  bool right = false;
};
