#include "view/KeyMap.h"

#include <array>
#include <cctype>
#include <string_view>

#include "game/GameInstance.h"
#include "view/GameCommands.h"

namespace KeyMap {
namespace {

struct Row {
  bool (*applies)(const GameInstance& game, char key);
  void (*action)(GameCommands& commands, char key);
};

bool onGameScreen(const GameInstance& game) { return game.ViewMode == ViewModes::Game; }

bool isDigit(char key) { return std::string_view("12345").find(key) != std::string_view::npos; }

// Tried from the top; the first row that applies is taken, and a key no
// row takes does nothing. Whether a command can act now (a digit answers
// only during the blankout) is the command's to decide.
const std::array<Row, 10> Rows = {{
    {[](const GameInstance&, char k) { return k == 'p'; }, [](GameCommands& c, char) { c.TogglePause(); }},
    {[](const GameInstance&, char k) { return k == 'h'; }, [](GameCommands& c, char) { c.ToggleHighscore(); }},
    {[](const GameInstance&, char k) { return k == 'i'; }, [](GameCommands& c, char) { c.ToggleAbout(); }},
    {[](const GameInstance&, char k) { return k == 's'; }, [](GameCommands& c, char) { c.ToggleStatistics(); }},
    {[](const GameInstance& g, char) { return !onGameScreen(g); }, [](GameCommands& c, char) { c.LeaveScreen(); }},
    {[](const GameInstance& g, char) { return g.IsPaused(); }, [](GameCommands& c, char) { c.TogglePause(); }},
    {[](const GameInstance& g, char k) { return k == Escape && onGameScreen(g); },
     [](GameCommands& c, char) { c.LeaveFullscreen(); }},
    {[](const GameInstance&, char k) { return isDigit(k); },
     [](GameCommands& c, char k) { c.Answer(k - '1', GameCommands::By::Key); }},
    {[](const GameInstance&, char k) { return k == ' '; }, [](GameCommands& c, char) { c.Skip(); }},
    {[](const GameInstance& g, char k) { return k == 'r' && onGameScreen(g); },
     [](GameCommands& c, char) { c.Reload(); }},
}};

}  // namespace

void KeyDown(const GameInstance& game, GameCommands& commands, const std::string& key) {
  if (key.empty()) return;
  // A character beyond ASCII matches no letter, digit or space: "any other key".
  constexpr char OtherKey = 1;
  const char k = key.size() == 1 ? static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))) : OtherKey;
  for (const Row& row : Rows) {
    if (row.applies(game, k)) return row.action(commands, k);
  }
}

}  // namespace KeyMap
