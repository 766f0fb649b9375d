#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Translation.h"
#include "store/HistoryStatistics.h"

class GameInstance;
class HighscoreManager;
class ScreenPictures;
struct ScreenLayout;
namespace platform {
class Graphics;
}

// The game's one paint routine and the game screen: the board, its pieces,
// the selector row and the pause screen. The layout is worked out afresh
// from the surface's size on every call and left in the game's layout fields.
namespace GameScreen {

inline constexpr const char* FontName = "Arial Rounded MT Bold";
inline constexpr const char* PausedWord = PEMOLA_TRANSLATE_NOOP("GameScreen", "PAUSED");
inline constexpr const char* ResumeLine = PEMOLA_TRANSLATE_NOOP("GameScreen", "Click or press P to Resume");
// The same, in the player's language.
std::string PausedWordText();
std::string ResumeLineText();
// The pause screen's word is never set larger than this.
inline constexpr int MaxPausedWordSize = 4095;

// The whole view: the game screen, the about screen, the highscore screen
// showing table or the statistics screen showing statistics (none: they
// cannot be read now). The selector numbers its pieces while keyboardHint
// is at most 1 (the player has used the digit keys at most once).
void Draw(const GameInstance& game, const HighscoreManager& table, int32_t keyboardHint, ScreenLayout& layout,
          ScreenPictures& pictures, platform::Graphics& g,
          const std::optional<HistoryStatistics>& statistics = std::nullopt);
// The size of the pause screen's word over a board side pixels wide, in
// the game's font (which it sets on g): the largest size from 12 up at
// which the word is at most side wide, and 11 when even 12 is wider.
double PausedWordSize(platform::Graphics& g, int side);
// g is the board square, with its origin at the board's top-left corner.
void DrawBoard(const GameInstance& game, ScreenPictures& pictures, platform::Graphics& g);
// One piece picture: on the board its top square, in the selector the
// whole picture, scaled to size pixels wide.
void DrawPiece(platform::Graphics& g, int32_t piece, int x, int y, int size, bool fullHeight);
// g is the selector row, with its origin at the row's top-left corner.
void DrawSelector(const GameInstance& game, int32_t keyboardHint, const ScreenPictures& pictures,
                  platform::Graphics& g);

}  // namespace GameScreen
