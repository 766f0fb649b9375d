/*
 * Reads the confusion table: sums one shown shape's row and derives the share of its answers that
 * were wrong.
 */
#include "store/HistoryStatistics.h"

#include <cstddef>

int64_t HistoryStatistics::AnswersShown(int32_t shown) const {
  if (shown < 1 || shown > Shapes) return 0;
  int64_t all = 0;
  for (const int64_t n : confusion[static_cast<std::size_t>(shown - 1)]) all += n;
  return all;
}

double HistoryStatistics::ErrorRate(int32_t shown) const {
  const int64_t all = AnswersShown(shown);
  if (all == 0) return 0;
  // The diagonal counts answers matching the shape shown.
  const int64_t right = confusion[static_cast<std::size_t>(shown - 1)][static_cast<std::size_t>(shown - 1)];
  return static_cast<double>(all - right) / static_cast<double>(all);
}
