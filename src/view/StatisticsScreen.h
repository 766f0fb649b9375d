#pragma once

#include <optional>
#include <string>

struct HistoryStatistics;
class ScreenPictures;
struct ScreenLayout;
namespace platform {
class Graphics;
}

// The player's progress, under a bar of its own with a back arrow like the
// highscore screen's: the levels of the last games with each day's best
// and average, how often each level was reached, which shapes are taken
// for which, the answer time at each level, and the games, time and runs
// of days played. Drawn from statistics read once when the screen opened;
// none (the history cannot be read now) and no game yet each show one line.
namespace StatisticsScreen {

void DrawStatistics(const std::optional<HistoryStatistics>& statistics, ScreenLayout& layout,
                    ScreenPictures& pictures, platform::Graphics& g);

// "3 h 07 min", "12 min", "40 s": a length of play in words.
std::string PlayTime(int64_t milliseconds);
// The screen's title, its line of games, time and runs of days, and its
// lines when the history cannot be read and when it holds no game yet.
std::string Title();
std::string Summary(const HistoryStatistics& statistics);
std::string Unreadable();
std::string NoGameYet();

}  // namespace StatisticsScreen
