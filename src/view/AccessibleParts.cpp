/*
 * Builds a tree of accessible nodes describing what the current view shows, and turns a pressed
 * node's path back into a game command. Describe picks the view from the game's ViewMode and
 * builds a root group. Each child carries a key, a role, a translated name and a rectangle. The
 * rectangles come from the ScreenLayout that the drawing code fills, so the tree follows the most
 * recent drawing. Press takes a path made of those keys, such as "reload" or "shapes/3", and calls
 * the matching GameCommands method.
 */
#include "view/AccessibleParts.h"

#include <algorithm>
#include <cmath>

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
#include "platform/Translation.h"

namespace AccessibleParts {
namespace {

using Node = platform::AccessibleNode;
using Role = platform::AccessibleNode::Role;

// What the parts say, in one place; the texts drawn on the screen come
// from the screens themselves. Each is translated where it is used.
namespace Say {
// Indexed by shape code minus ShapeCode::Square, in the order square to octagon.
constexpr const char* Shapes[] = {
    PEMOLA_TRANSLATE_NOOP("AccessibleParts", "square"), PEMOLA_TRANSLATE_NOOP("AccessibleParts", "circle"),
    PEMOLA_TRANSLATE_NOOP("AccessibleParts", "triangle"), PEMOLA_TRANSLATE_NOOP("AccessibleParts", "diamond"),
    PEMOLA_TRANSLATE_NOOP("AccessibleParts", "octagon")};
// This text is used as the root's name without translation.
constexpr const char* GameScreen = "Pemola";
constexpr const char* GameKeys =
    PEMOLA_TRANSLATE_NOOP("AccessibleParts",
                          "Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, "
                          "R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.");
constexpr const char* AboutScreen = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "About Pemola");
constexpr const char* AnyKeyBack = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "Any key goes back to the game.");
constexpr const char* Help = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "Help");
constexpr const char* HelpDoes = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "About the game and how to play");
constexpr const char* Highscores = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "Highscores");
constexpr const char* HighscoresDoes = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "The table of the best results");
constexpr const char* Reload = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "Reload");
constexpr const char* ReloadDoes = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "Another board of this level");
constexpr const char* NewDoes = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "A new game from level 1");
constexpr const char* PausedScreen = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "Paused");
constexpr const char* Empty = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "empty");
constexpr const char* Asked = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "which shape was here?");
constexpr const char* ShapeRow = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "Shapes");
constexpr const char* ShapesWait = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "They answer once the board is hidden.");
constexpr const char* Back = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "Back to the game");
constexpr const char* Results = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "The best results");
constexpr const char* NotAsked = PEMOLA_TRANSLATE_NOOP("AccessibleParts", "never asked");
}  // namespace Say

// Looks a text up in the "AccessibleParts" context, the same context the texts above are marked
// with.
std::string Tr(const char* text) { return platform::Translate("AccessibleParts", text); }

// Every node is made here, with its key, role, name and rectangle, while its other fields keep
// Node's defaults.
Node Part(std::string key, Role role, std::string name, platform::Canvas::Rect rect) {
  Node node;
  node.key = std::move(key);
  node.role = role;
  node.name = std::move(name);
  node.rect = rect;
  return node;
}

// A button adds what it does and its key shortcut, written as text.
Node Button(std::string key, std::string name, std::string does, std::string shortcut, platform::Canvas::Rect rect) {
  Node node = Part(std::move(key), Role::Button, std::move(name), rect);
  node.description = std::move(does);
  node.shortcut = std::move(shortcut);
  return node;
}

void AddHeader(const GameInstance& game, const ScreenLayout& s, int W, Node& root) {
  const int HH = s.HeaderHeight;
  // Where the bar is mirrored, so is each part.
  const auto at = [&s](int x, int w, int h) {
    // For example, with a bar 800 wide, a part at x 0 that is 60 wide lies at x 740 when the bar
    // is mirrored.
    return platform::Canvas::Rect{s.HeaderMirrored ? s.HeaderWidth - x - w : x, 0, w, h};
  };
  // Each part spans from one button edge to the next: help from 0 to ButtonHelpX, and the new-game
  // button from ButtonNewX to the view's width.
  root.children.push_back(Button("help", Tr(Say::Help), Tr(Say::HelpDoes), "I", at(0, s.ButtonHelpX, HH)));
  root.children.push_back(Button("highscores", Tr(Say::Highscores), Tr(Say::HighscoresDoes), "H",
                                 at(s.ButtonHelpX, s.ButtonHighscoreX - s.ButtonHelpX, HH)));
  root.children.push_back(
      Part("title", Role::Heading, LevelTitle(game), at(s.ButtonHighscoreX, s.ButtonReloadX - s.ButtonHighscoreX, HH)));
  root.children.push_back(
      Button("reload", Tr(Say::Reload), Tr(Say::ReloadDoes), "R", at(s.ButtonReloadX, s.ButtonNewX - s.ButtonReloadX, HH)));
  root.children.push_back(Button("new", HeaderBar::NewLabelText(), Tr(Say::NewDoes), "Ctrl+N",
                                 at(s.ButtonNewX, W - s.ButtonNewX, HH)));
}

std::string CellName(const GameInstance& game, int32_t index, int row, int column) {
  // While DoingBlankout holds, or after the game is over, the target cell is marked. Shapes are
  // named except during the blankout, so a blanked board reads as "empty" everywhere except the
  // target, which asks which shape was there.
  const bool marked = (game.DoingBlankout || game.IsGameOver) && index == game.BlankoutTargetPiece;
  const bool shown = !game.DoingBlankout || game.IsGameOver;
  // An index beyond the shape list reads as shape 0, whose name is empty.
  const int32_t shape = index < static_cast<int32_t>(game.Shape.size()) ? game.Shape[size_t(index)] : 0;
  const std::string what = shown ? ShapeName(shape) : Tr(marked ? Say::Asked : Say::Empty);
  // Rows and columns are spoken counting from 1.
  const std::string r = platform::LocalNumber(row + 1LL);
  const std::string c = platform::LocalNumber(column + 1LL);
  if (shown && marked)
    return platform::WithArgs(platform::Translate("AccessibleParts", "row %1, column %2: %3, the cell asked"), {r, c, what});
  return platform::WithArgs(platform::Translate("AccessibleParts", "row %1, column %2: %3"), {r, c, what});
}

// The cells lie where the board drawing puts them: a 3-pixel margin, then
// cells of (side - 6) / N.
Node Board(const GameInstance& game, const ScreenLayout& s) {
  const int N = game.BoardSize;
  const std::string size = platform::LocalNumber(static_cast<long long>(N));
  Node board = Part("board", Role::Table,
                    platform::WithArgs(platform::Translate("AccessibleParts", "Board, %1 by %2"), {size, size}),
                    {s.BoardX, s.BoardY, s.BoardWidth, s.BoardHeight});
  // A board size of 0 or less gives a table with no cells and avoids dividing by zero.
  if (N <= 0) return board;
  const double cell = (s.BoardWidth - 6) / double(N);
  // For example, a width of 306 and N of 3 give cells of 100 and an offset of 3, the margin, and
  // the same offset is used down the rows.
  const double offset = (s.BoardWidth - cell * N) / 2;
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      // The grid takes the column first, then the row, both counted from 1.
      const int32_t index = game.GridPosToIndex(c + 1, r + 1);
      // Keys are "row,column" counted from 0, unlike the spoken names.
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
  Node row = Part("shapes", Role::Group, Tr(Say::ShapeRow),
                  {s.SelectorX, s.SelectorY, s.SelectorMaxX - s.SelectorX, H - s.SelectorY});
  const bool answering = game.DoingBlankout && !game.IsGameOver;
  // While the board is still shown, the buttons are disabled and the group says when they will
  // answer.
  if (!answering) row.description = Tr(Say::ShapesWait);
  const auto n = static_cast<int>(game.AllowedShapes.size());
  // For example, a row 500 wide with 5 shapes gives slots of 100. Each edge is rounded from the
  // same product, so neighbouring buttons share their edge without a gap.
  const double slot = n > 0 ? double(s.SelectorMaxX - s.SelectorX) / n : 0;
  for (int i = 0; i < n; ++i) {
    // The key is the digit, which Press reads back from a path of "shapes/" followed by that
    // digit.
    const std::string digit = std::to_string(i + 1);
    const int left = s.SelectorX + ToPixels(slot * i);
    const int right = s.SelectorX + ToPixels(slot * (i + 1));
    const std::string name = platform::WithArgs(platform::Translate("AccessibleParts", "%1: %2", "a number key: its shape"),
                                                {platform::LocalNumber(i + 1LL), ShapeName(game.AllowedShapes[size_t(i)])});
    Node button = Button(digit, name, "", digit,
                         {left, s.SelectorY, right - left, H - s.SelectorY});
    button.enabled = answering;
    row.children.push_back(std::move(button));
  }
  return row;
}

Node GameParts(const GameInstance& game, const ScreenLayout& s, int W, int H) {
  Node root = Part("", Role::Group, Say::GameScreen, {0, 0, W, H});
  root.description = Tr(Say::GameKeys);
  AddHeader(game, s, W, root);
  // While the game is paused, the board and the shape row are left out, and everything below the
  // bar is one paused text whose description is the resume line.
  if (game.IsPaused()) {
    Node paused = Part("paused", Role::Text, Tr(Say::PausedScreen), {0, s.HeaderHeight, W, H - s.HeaderHeight});
    paused.description = GameScreen::ResumeLineText();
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
  Node root = Part("", Role::Group, Tr(Say::AboutScreen), {0, 0, W, H});
  root.description = Tr(Say::AnyKeyBack);
  // This uses the same size formula as the close mark's height in the about drawing, made square
  // here.
  const int mark = ToPixels(std::max(16.0, (W + H) * 0.015));
  root.children.push_back(Button("back", Tr(Say::Back), "", "", {2, 2, mark, mark}));
  // The split between the title block and the help uses AboutRuleY as the most recent about
  // drawing left it in the layout.
  const platform::Canvas::Rect top{0, 0, W, s.AboutRuleY};
  const platform::Canvas::Rect below{0, s.AboutRuleY, W, H - s.AboutRuleY};
  root.children.push_back(Part("title", Role::Heading, AboutScreen::Title, top));
  root.children.push_back(Part(
      "version", Role::Text, platform::WithArgs(platform::Translate("AccessibleParts", "Version %1"), {PEMOLA_VERSION}), top));
  root.children.push_back(Part("maker", Role::Text, AboutScreen::MakerLineText(), top));
  root.children.push_back(Part("how", Role::Heading, AboutScreen::HowToPlayHeadingText(), below));
  // Paragraph keys run p1, p2 and so on, in the order of the text.
  int k = 0;
  for (const std::string& paragraph : AboutScreen::HowToPlayText())
    root.children.push_back(Part("p" + std::to_string(++k), Role::Paragraph, paragraph, below));
  return root;
}

// k indexes the table's lists and place is the number spoken; the date is added only when it is
// positive, and then "new" is added for a fresh result.
std::string RowName(const HighscoreManager& table, size_t k, size_t place) {
  const std::string at = platform::LocalNumber(static_cast<long long>(place));
  const std::string level = platform::LocalNumber(static_cast<long long>(table.ScoreLevel[k]));
  std::string name = platform::WithArgs(platform::Translate("AccessibleParts", "%1. %2, level %3"),
                                        {at, table.ScoreName[k], level});
  if (table.ScoreDate[k] > 0)
    name = platform::WithArgs(platform::Translate("AccessibleParts", "%1, %2", "a result, the day it was made"),
                              {name, HighscoreScreen::DateText(table.ScoreDate[k])});
  if (table.ScoreNew[k]) name = platform::WithArgs(platform::Translate("AccessibleParts", "%1, new"), {name});
  return name;
}

// The rows as drawn, best first below the bar; rows below the window's
// edge are not drawn, and have no place.
Node HighscoreParts(const HighscoreManager& table, const ScreenLayout& s, int W, int H) {
  Node root = Part("", Role::Group, Tr(Say::Highscores), {0, 0, W, H});
  root.description = Tr(Say::AnyKeyBack);
  const int HH = s.HeaderHeight;
  // The back button is 1.4 arrow widths wide, where the arrow is the bar's height less 8, and at
  // least 9.
  const int arrow = ToPixels(std::max(9, HH - 8));
  root.children.push_back(Button("back", Tr(Say::Back), "", "", {0, 0, ToPixels(arrow * 1.4), HH}));
  root.children.push_back(Part("title", Role::Heading, HighscoreScreen::TitleText(), {0, 0, W, HH}));
  Node rows = Part("rows", Role::List, Tr(Say::Results), {0, HH, W, H - HH});
  // The shortest of the four lists limits the rows, so no list is read past its end.
  const size_t n = std::min({table.ScoreName.size(), table.ScoreLevel.size(), table.ScoreDate.size(),
                             table.ScoreNew.size()});
  for (size_t place = 1; place <= n; ++place) {
    // Rows past HighscoreRowsDrawn keep their place in the list but get a rectangle of zero size.
    const bool drawn = static_cast<int32_t>(place) <= s.HighscoreRowsDrawn;
    // For example, a bar 40 high with rows 30 high puts place 3 at 100.
    const int top = ToPixels(HH + s.HighscoreRowHeight * double(place - 1));
    const platform::Canvas::Rect rect{0, top, drawn ? W : 0, drawn ? ToPixels(s.HighscoreRowHeight) : 0};
    // Place 1 reads the table's last entry, and place n reads its first.
    rows.children.push_back(Part(std::to_string(place), Role::ListItem, RowName(table, n - place, place), rect));
  }
  root.children.push_back(std::move(rows));
  return root;
}

// The screen's bar, its summary and, in words, what its charts show.
Node StatisticsParts(const std::optional<HistoryStatistics>& statistics, const ScreenLayout& s, int W, int H) {
  Node root = Part("", Role::Group, StatisticsScreen::Title(), {0, 0, W, H});
  root.description = Tr(Say::AnyKeyBack);
  const int HH = s.HeaderHeight;
  const int arrow = ToPixels(std::max(9, HH - 8));
  root.children.push_back(Button("back", Tr(Say::Back), "", "", {0, 0, ToPixels(arrow * 1.4), HH}));
  root.children.push_back(Part("title", Role::Heading, StatisticsScreen::Title(), {0, 0, W, HH}));
  const platform::Canvas::Rect below{0, HH, W, H - HH};
  // Missing statistics mean they could not be read, while statistics holding no game say that none
  // has been played yet.
  if (!statistics || statistics->Empty()) {
    const std::string line = statistics ? StatisticsScreen::NoGameYet() : StatisticsScreen::Unreadable();
    root.children.push_back(Part("summary", Role::Text, line, below));
    return root;
  }
  root.children.push_back(Part("summary", Role::Text, StatisticsScreen::Summary(*statistics), below));
  // The median level is rounded to the nearest whole level before it is spoken.
  root.children.push_back(Part(
      "levels", Role::Text,
      platform::WithArgs(platform::Translate("AccessibleParts", "Levels reached: median %1, best %2"),
                         {platform::LocalNumber(static_cast<long long>(std::nearbyint(statistics->medianLevel))),
                          platform::LocalNumber(static_cast<long long>(statistics->bestLevel))}),
      below));
  std::string shares;
  for (int32_t shape = ShapeCode::Square; shape <= ShapeCode::Octagon; ++shape) {
    // A shape never shown as an answer says "never asked" instead of giving a rate. A rate of
    // 0.125 reads as 13%, because llround rounds halves away from zero.
    const std::string share =
        statistics->AnswersShown(shape) > 0
            ? platform::WithArgs(platform::Translate("AccessibleParts", "%1%", "a share in percent"),
                                 {platform::LocalNumber(std::llround(statistics->ErrorRate(shape) * 100))})
            : Tr(Say::NotAsked);
    const std::string item =
        platform::WithArgs(platform::Translate("AccessibleParts", "%1: %2", "a shape: its share of wrong answers"),
                           {ShapeName(shape), share});
    // Items are joined through a translated pattern, so each language can choose its own list
    // separator.
    shares = shares.empty() ? item
                            : platform::WithArgs(platform::Translate("AccessibleParts", "%1, %2", "items of a list"),
                                                 {shares, item});
  }
  root.children.push_back(Part(
      "shapes", Role::Text,
      platform::WithArgs(platform::Translate("AccessibleParts", "Wrong answers when the shape was a %1"), {shares}),
      below));
  return root;
}

}  // namespace

std::string ShapeName(int32_t shape) {
  // Codes outside square to octagon give an empty name.
  if (shape < ShapeCode::Square || shape > ShapeCode::Octagon) return {};
  return Tr(Say::Shapes[shape - ShapeCode::Square]);
}

std::string LevelTitle(const GameInstance& game) {
  // The level spoken is Score plus 1, so a score of 0 reads "Level 1".
  const std::string level = platform::LocalNumber(game.Score + 1LL);
  std::string title = game.IsPaused()
                          ? platform::WithArgs(platform::Translate("AccessibleParts", "Level %1, paused"), {level})
                          : platform::WithArgs(platform::Translate("AccessibleParts", "Level %1"), {level});
  const int32_t left = game.CountDown;
  // Only a countdown from 1 to CountDownSeconds adds the seconds left.
  if (left < 1 || left > GameInstance::CountDownSeconds) return title;
  // One second has its own text, and other counts pass left to Translate, so a language can choose
  // its plural form.
  const std::string seconds =
      left == 1 ? platform::Translate("AccessibleParts", "1 second left")
                : platform::WithArgs(platform::Translate("AccessibleParts", "%1 seconds left", nullptr, left),
                                     {platform::LocalNumber(static_cast<long long>(left))});
  return platform::WithArgs(platform::Translate("AccessibleParts", "%1, %2", "items of a list"), {title, seconds});
}

platform::AccessibleNode Describe(const GameInstance& game, const HighscoreManager& table,
                                  const std::optional<HistoryStatistics>& statistics, const ScreenLayout& layout,
                                  int width, int height) {
  // Any view mode other than About, Statistics and Highscore is described as the game.
  if (game.ViewMode == ViewModes::About) return AboutParts(layout, width, height);
  if (game.ViewMode == ViewModes::Statistics) return StatisticsParts(statistics, layout, width, height);
  if (game.ViewMode == ViewModes::Highscore) return HighscoreParts(table, layout, width, height);
  return GameParts(game, layout, width, height);
}

void Press(GameCommands& commands, const std::string& path) {
  // Each path is a node key, and the back buttons of all three other screens lead to LeaveScreen.
  if (path == "help") return commands.ToggleAbout();
  if (path == "highscores") return commands.ToggleHighscore();
  if (path == "reload") return commands.Reload();
  if (path == "new") return commands.NewGame();
  if (path == "back") return commands.LeaveScreen();
  const std::string shapes = "shapes/";
  // rfind at position 0 only tests whether the path begins with "shapes/".
  if (path.rfind(shapes, 0) != 0) return;
  const std::string digit = path.substr(shapes.size());
  // Only a single digit from 1 to 5 is taken, and it is passed on as an index counted from 0, so
  // "shapes/3" answers index 2 as a pointer press.
  if (digit.size() == 1 && digit[0] >= '1' && digit[0] <= '5')
    commands.Answer(digit[0] - '1', GameCommands::By::Pointer);
}

}  // namespace AccessibleParts
