#include "view/AccessibleParts.h"

#include <algorithm>

#include "Version.h"
#include "game/GameInstance.h"
#include "store/HighscoreManager.h"
#include "view/AboutScreen.h"
#include "view/GameCommands.h"
#include "view/GameScreen.h"
#include "view/HeaderBar.h"
#include "view/HighscoreScreen.h"
#include "view/ScreenLayout.h"
#include "view/StatisticsScreen.h"
#include "view/ToPixels.h"

namespace AccessibleParts {
namespace {

using Node = platform::AccessibleNode;
using Role = platform::AccessibleNode::Role;

// What the parts say, in one place; the texts drawn on the screen come
// from the screens themselves.
namespace Say {
constexpr const char* Shapes[] = {"square", "circle", "triangle", "diamond", "octagon"};
constexpr const char* GameScreen = "Pemola";
constexpr const char* GameKeys =
    "Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, "
    "H shows the highscores, I the help, Control N starts a new game.";
constexpr const char* AboutScreen = "About Pemola";
constexpr const char* AnyKeyBack = "Any key goes back to the game.";
constexpr const char* Help = "Help";
constexpr const char* HelpDoes = "About the game and how to play";
constexpr const char* Highscores = "Highscores";
constexpr const char* HighscoresDoes = "The table of the best results";
constexpr const char* Reload = "Reload";
constexpr const char* ReloadDoes = "Another board of this level";
constexpr const char* NewDoes = "A new game from level 1";
constexpr const char* Level = "Level ";
constexpr const char* Paused = ", paused";
constexpr const char* SecondLeft = " second left";
constexpr const char* SecondsLeft = " seconds left";
constexpr const char* PausedScreen = "Paused";
constexpr const char* Board = "Board, ";
constexpr const char* By = " by ";
constexpr const char* Row = "row ";
constexpr const char* Column = ", column ";
constexpr const char* Empty = "empty";
constexpr const char* Asked = "which shape was here?";
constexpr const char* WasAsked = ", the cell asked";
constexpr const char* ShapeRow = "Shapes";
constexpr const char* ShapesWait = "They answer once the board is hidden.";
constexpr const char* Back = "Back to the game";
constexpr const char* Version = "Version ";
constexpr const char* Results = "The best results";
constexpr const char* AtLevel = ", level ";
constexpr const char* NewResult = ", new";
constexpr const char* Median = "Levels reached: median ";
constexpr const char* Best = ", best ";
constexpr const char* WrongShares = "Wrong answers when the shape was a ";
constexpr const char* NotAsked = "never asked";
}  // namespace Say

Node Part(std::string key, Role role, std::string name, platform::Canvas::Rect rect) {
  Node node;
  node.key = std::move(key);
  node.role = role;
  node.name = std::move(name);
  node.rect = rect;
  return node;
}

Node Button(std::string key, std::string name, std::string does, std::string shortcut, platform::Canvas::Rect rect) {
  Node node = Part(std::move(key), Role::Button, std::move(name), rect);
  node.description = std::move(does);
  node.shortcut = std::move(shortcut);
  return node;
}

void AddHeader(const GameInstance& game, const ScreenLayout& s, int W, Node& root) {
  const int HH = s.HeaderHeight;
  root.children.push_back(Button("help", Say::Help, Say::HelpDoes, "I", {0, 0, s.ButtonHelpX, HH}));
  root.children.push_back(Button("highscores", Say::Highscores, Say::HighscoresDoes, "H",
                                 {s.ButtonHelpX, 0, s.ButtonHighscoreX - s.ButtonHelpX, HH}));
  root.children.push_back(
      Part("title", Role::Heading, LevelTitle(game), {s.ButtonHighscoreX, 0, s.ButtonReloadX - s.ButtonHighscoreX, HH}));
  root.children.push_back(
      Button("reload", Say::Reload, Say::ReloadDoes, "R", {s.ButtonReloadX, 0, s.ButtonNewX - s.ButtonReloadX, HH}));
  root.children.push_back(Button("new", HeaderBar::NewLabel, Say::NewDoes, "Ctrl+N", {s.ButtonNewX, 0, W - s.ButtonNewX, HH}));
}

std::string CellName(const GameInstance& game, int32_t index, int row, int column) {
  std::string name = Say::Row + std::to_string(row + 1) + Say::Column + std::to_string(column + 1) + ": ";
  const bool marked = (game.DoingBlankout || game.IsGameOver) && index == game.BlankoutTargetPiece;
  const bool shown = !game.DoingBlankout || game.IsGameOver;
  const int32_t shape = index < static_cast<int32_t>(game.Shape.size()) ? game.Shape[size_t(index)] : 0;
  if (shown) return name + ShapeName(shape) + (marked ? Say::WasAsked : "");
  return name + (marked ? Say::Asked : Say::Empty);
}

// The cells lie where the board drawing puts them: a 3-pixel margin, then
// cells of (side - 6) / N.
Node Board(const GameInstance& game, const ScreenLayout& s) {
  const int N = game.BoardSize;
  const std::string size = std::to_string(N);
  Node board = Part("board", Role::Table, Say::Board + size + Say::By + size,
                    {s.BoardX, s.BoardY, s.BoardWidth, s.BoardHeight});
  if (N <= 0) return board;
  const double cell = (s.BoardWidth - 6) / double(N);
  const double offset = (s.BoardWidth - cell * N) / 2;
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      const int32_t index = game.GridPosToIndex(c + 1, r + 1);
      Node node = Part(std::to_string(r) + "," + std::to_string(c), Role::Cell, CellName(game, index, r, c),
                       {s.BoardX + ToPixels(offset + cell * c), s.BoardY + ToPixels(offset + cell * r),
                        ToPixels(cell), ToPixels(cell)});
      node.row = r;
      node.column = c;
      board.children.push_back(std::move(node));
    }
  }
  return board;
}

// The buttons lie on the press slots of the row, which answer presses.
Node Selector(const GameInstance& game, const ScreenLayout& s, int H) {
  Node row = Part("shapes", Role::Group, Say::ShapeRow, {s.SelectorX, s.SelectorY, s.SelectorMaxX - s.SelectorX, H - s.SelectorY});
  const bool answering = game.DoingBlankout && !game.IsGameOver;
  if (!answering) row.description = Say::ShapesWait;
  const auto n = static_cast<int>(game.AllowedShapes.size());
  const double slot = n > 0 ? double(s.SelectorMaxX - s.SelectorX) / n : 0;
  for (int i = 0; i < n; ++i) {
    const std::string digit = std::to_string(i + 1);
    const int left = s.SelectorX + ToPixels(slot * i);
    const int right = s.SelectorX + ToPixels(slot * (i + 1));
    Node button = Button(digit, digit + ": " + ShapeName(game.AllowedShapes[size_t(i)]), "", digit,
                         {left, s.SelectorY, right - left, H - s.SelectorY});
    button.enabled = answering;
    row.children.push_back(std::move(button));
  }
  return row;
}

Node GameParts(const GameInstance& game, const ScreenLayout& s, int W, int H) {
  Node root = Part("", Role::Group, Say::GameScreen, {0, 0, W, H});
  root.description = Say::GameKeys;
  AddHeader(game, s, W, root);
  if (game.IsPaused()) {
    Node paused = Part("paused", Role::Text, Say::PausedScreen, {0, s.HeaderHeight, W, H - s.HeaderHeight});
    paused.description = GameScreen::ResumeLine;
    root.children.push_back(std::move(paused));
    return root;
  }
  root.children.push_back(Board(game, s));
  root.children.push_back(Selector(game, s, H));
  return root;
}

// The close mark at the top left corner leads back; the title block lies
// above the rule, the help text below it.
Node AboutParts(const ScreenLayout& s, int W, int H) {
  Node root = Part("", Role::Group, Say::AboutScreen, {0, 0, W, H});
  root.description = Say::AnyKeyBack;
  const int mark = ToPixels(std::max(16.0, (W + H) * 0.015));
  root.children.push_back(Button("back", Say::Back, "", "", {2, 2, mark, mark}));
  const platform::Canvas::Rect top{0, 0, W, s.AboutRuleY};
  const platform::Canvas::Rect below{0, s.AboutRuleY, W, H - s.AboutRuleY};
  root.children.push_back(Part("title", Role::Heading, AboutScreen::Title, top));
  root.children.push_back(Part("version", Role::Text, std::string(Say::Version) + PEMOLA_VERSION, top));
  root.children.push_back(Part("maker", Role::Text, AboutScreen::MakerLine, top));
  root.children.push_back(Part("how", Role::Heading, AboutScreen::HowToPlayHeading, below));
  int k = 0;
  for (const char* paragraph : AboutScreen::HowToPlay)
    root.children.push_back(Part("p" + std::to_string(++k), Role::Paragraph, paragraph, below));
  return root;
}

std::string RowName(const HighscoreManager& table, size_t k, size_t place) {
  std::string name = std::to_string(place) + ". " + table.ScoreName[k] + Say::AtLevel + std::to_string(table.ScoreLevel[k]);
  if (table.ScoreDate[k] > 0) name += ", " + HighscoreScreen::DateText(table.ScoreDate[k]);
  if (table.ScoreNew[k]) name += Say::NewResult;
  return name;
}

// The rows as drawn, best first below the bar; rows below the window's
// edge are not drawn, and have no place.
Node HighscoreParts(const HighscoreManager& table, const ScreenLayout& s, int W, int H) {
  Node root = Part("", Role::Group, Say::Highscores, {0, 0, W, H});
  root.description = Say::AnyKeyBack;
  const int HH = s.HeaderHeight;
  const int arrow = ToPixels(std::max(9, HH - 8));
  root.children.push_back(Button("back", Say::Back, "", "", {0, 0, ToPixels(arrow * 1.4), HH}));
  root.children.push_back(Part("title", Role::Heading, HighscoreScreen::Title, {0, 0, W, HH}));
  Node rows = Part("rows", Role::List, Say::Results, {0, HH, W, H - HH});
  const size_t n = std::min({table.ScoreName.size(), table.ScoreLevel.size(), table.ScoreDate.size(),
                             table.ScoreNew.size()});
  for (size_t place = 1; place <= n; ++place) {
    const bool drawn = static_cast<int32_t>(place) <= s.HighscoreRowsDrawn;
    const int top = ToPixels(HH + s.HighscoreRowHeight * double(place - 1));
    const platform::Canvas::Rect rect{0, top, drawn ? W : 0, drawn ? ToPixels(s.HighscoreRowHeight) : 0};
    rows.children.push_back(Part(std::to_string(place), Role::ListItem, RowName(table, n - place, place), rect));
  }
  root.children.push_back(std::move(rows));
  return root;
}

// The screen's bar, its summary and, in words, what its charts show.
Node StatisticsParts(const std::optional<HistoryStatistics>& statistics, const ScreenLayout& s, int W, int H) {
  Node root = Part("", Role::Group, StatisticsScreen::Title(), {0, 0, W, H});
  root.description = Say::AnyKeyBack;
  const int HH = s.HeaderHeight;
  const int arrow = ToPixels(std::max(9, HH - 8));
  root.children.push_back(Button("back", Say::Back, "", "", {0, 0, ToPixels(arrow * 1.4), HH}));
  root.children.push_back(Part("title", Role::Heading, StatisticsScreen::Title(), {0, 0, W, HH}));
  const platform::Canvas::Rect below{0, HH, W, H - HH};
  if (!statistics || statistics->Empty()) {
    const std::string line = statistics ? StatisticsScreen::NoGameYet() : StatisticsScreen::Unreadable();
    root.children.push_back(Part("summary", Role::Text, line, below));
    return root;
  }
  root.children.push_back(Part("summary", Role::Text, StatisticsScreen::Summary(*statistics), below));
  root.children.push_back(Part("levels", Role::Text,
                               Say::Median + std::to_string(int(statistics->medianLevel)) + Say::Best +
                                   std::to_string(statistics->bestLevel),
                               below));
  std::string wrong;
  for (int32_t shape = ShapeCode::Square; shape <= ShapeCode::Octagon; ++shape) {
    wrong += (wrong.empty() ? Say::WrongShares : ", ") + ShapeName(shape) + ": ";
    wrong += statistics->AnswersShown(shape) > 0
                 ? std::to_string(int(statistics->ErrorRate(shape) * 100 + 0.5)) + "%"
                 : std::string(Say::NotAsked);
  }
  root.children.push_back(Part("shapes", Role::Text, wrong, below));
  return root;
}

}  // namespace

std::string ShapeName(int32_t shape) {
  if (shape < ShapeCode::Square || shape > ShapeCode::Octagon) return {};
  return Say::Shapes[shape - ShapeCode::Square];
}

std::string LevelTitle(const GameInstance& game) {
  std::string title = Say::Level + std::to_string(game.Score + 1);
  if (game.IsPaused()) title += Say::Paused;
  if (game.CountDown >= 1 && game.CountDown <= GameInstance::CountDownSeconds)
    title += ", " + std::to_string(game.CountDown) + (game.CountDown == 1 ? Say::SecondLeft : Say::SecondsLeft);
  return title;
}

platform::AccessibleNode Describe(const GameInstance& game, const HighscoreManager& table,
                                  const std::optional<HistoryStatistics>& statistics, const ScreenLayout& layout,
                                  int width, int height) {
  if (game.ViewMode == ViewModes::About) return AboutParts(layout, width, height);
  if (game.ViewMode == ViewModes::Statistics) return StatisticsParts(statistics, layout, width, height);
  if (game.ViewMode == ViewModes::Highscore) return HighscoreParts(table, layout, width, height);
  return GameParts(game, layout, width, height);
}

void Press(GameCommands& commands, const std::string& path) {
  if (path == "help") return commands.ToggleAbout();
  if (path == "highscores") return commands.ToggleHighscore();
  if (path == "reload") return commands.Reload();
  if (path == "new") return commands.NewGame();
  if (path == "back") return commands.LeaveScreen();
  const std::string shapes = "shapes/";
  if (path.rfind(shapes, 0) != 0) return;
  const std::string digit = path.substr(shapes.size());
  if (digit.size() == 1 && digit[0] >= '1' && digit[0] <= '5')
    commands.Answer(digit[0] - '1', GameCommands::By::Pointer);
}

}  // namespace AccessibleParts
