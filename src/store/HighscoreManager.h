#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The table of the best results, kept as four parallel sequences in
// ascending order of level, at most MaxEntries long. Empty until loaded.
class HighscoreManager {
 public:
  static constexpr int MaxEntries = 20;

  std::vector<std::string> ScoreName;
  std::vector<int32_t> ScoreLevel;
  std::vector<double> ScoreDate;
  std::vector<bool> ScoreNew;

  // The table as stored under "Scores": a binary KeyList of "e" items, each
  // itself a binary KeyList of "n" (name), "l" (level) and "d" (date).
  std::string GetScores() const;
  // Appends the entries of a stored table; the empty text gives the default table.
  void LoadScores(const std::string& text);
  // Enters a result, marks it as the new one and keeps the table sorted and short.
  void AddScore(const std::string& name, int32_t level, double date);
  // Drops the lowest entries beyond MaxEntries.
  void TrimList();
  // Whether a result of `value` would enter the table.
  bool IsAHighscore(int32_t value) const;

 private:
  void append(const std::string& name, int32_t level, double date, bool isNew);
  void clearMarks();
  void loadDefaultTable();
  void appendStoredEntry(const std::string& stored);
  void sortByLevel();
};
