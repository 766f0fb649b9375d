#include "view/GameAnnouncer.h"

#include "game/GameInstance.h"
#include "platform/Canvas.h"
#include "view/AccessibleParts.h"

namespace {

// What the game says, in one place.
namespace Says {
constexpr const char* Right = "Right! ";
constexpr const char* Grows = "The board grows to ";
constexpr const char* Joins = "A new shape joins: ";
constexpr const char* Level = "Level ";
constexpr const char* Board = " board. Remember it: ";
constexpr const char* Seconds = " seconds.";
constexpr const char* By = " by ";
constexpr const char* Hidden = "The board is hidden. Which shape was at row ";
constexpr const char* Column = ", column ";
constexpr const char* Choose = "? ";
constexpr const char* Wrong = "Wrong, it was a ";
constexpr const char* GameOver = ". Game over at level ";
constexpr const char* Refused = "No shape has that number. The shapes are ";
constexpr const char* Paused = "Paused. Press P to resume.";
constexpr const char* Resumed = "Resumed.";
constexpr const char* NewGame = "New game. ";
constexpr const char* NewBoard = "New board. ";
constexpr const char* About = "About Pemola and how to play. Any key goes back to the game.";
constexpr const char* Highscores = "Highscores. Any key goes back to the game.";
constexpr const char* Statistics = "Statistics. Any key goes back to the game.";
constexpr const char* Back = "Back to the game.";
constexpr const char* BackPaused = "Back to the game, paused. Press P to resume.";
}  // namespace Says

std::string Size(int32_t boardSize) { return std::to_string(boardSize) + Says::By + std::to_string(boardSize); }

}  // namespace

GameAnnouncer::GameAnnouncer(GameInstance& game, platform::Canvas* const& view) : game(game), view(view) {
  game.AddListener(this);
}

GameAnnouncer::~GameAnnouncer() { game.RemoveListener(this); }

bool GameAnnouncer::Listening() const { return view && view->AccessibilityActive(); }

void GameAnnouncer::Say(const std::string& message) const {
  if (view && !message.empty()) view->Announce(message);
}

GameAnnouncer::Moment GameAnnouncer::Now() const {
  return {game.ViewMode, game.IsPaused(),  game.DoingBlankout, game.IsGameOver,
          game.Score,    game.BoardSize,   game.BoardsDealt,   game.AllowedShapes};
}

void GameAnnouncer::ChangeBegins() {
  levelReached = false;
  before.reset();
  if (Listening()) before = Now();
}

void GameAnnouncer::LevelReached(bool /*boardChanged*/) { levelReached = true; }

// A right answer is told when its level shows, a wrong one when the game is lost.
void GameAnnouncer::ChangeEnds(Transition transition, bool /*reverse*/) {
  if (!before || levelReached || !Listening()) return;
  const Moment now = Now();
  if (!now.lost || before->lost) Say(AfterChange(*before, now, transition));
  before.reset();
}

void GameAnnouncer::LevelShown() {
  if (before && Listening()) Say(Right(*before));
  before.reset();
  levelReached = false;
}

void GameAnnouncer::GameLost() {
  if (!Listening()) return;
  const bool onBoard = game.BlankoutTargetPiece >= 0 && game.BlankoutTargetPiece < static_cast<int32_t>(game.Shape.size());
  const int32_t shape = onBoard ? game.Shape[size_t(game.BlankoutTargetPiece)] : 0;
  Say(Says::Wrong + AccessibleParts::ShapeName(shape) + Says::GameOver + std::to_string(game.Score + 1) + ".");
}

void GameAnnouncer::AnswerRefused() {
  if (Listening()) Say(Says::Refused + Choices() + ".");
}

std::string GameAnnouncer::AfterChange(const Moment& was, const Moment& now, Transition transition) const {
  if (now.viewMode != was.viewMode) {
    if (now.viewMode == ViewModes::About) return Says::About;
    if (now.viewMode == ViewModes::Highscore) return Says::Highscores;
    if (now.viewMode == ViewModes::Statistics) return Says::Statistics;
    const std::string board = NewBoard(was, now, transition);
    if (!board.empty()) return board;
    return now.paused ? Says::BackPaused : Says::Back;
  }
  if (now.viewMode != ViewModes::Game) return {};
  if (std::string board = NewBoard(was, now, transition); !board.empty()) return board;
  if (!was.blankout && now.blankout) return Question();
  if (was.paused != now.paused) return now.paused ? Says::Paused : Says::Resumed;
  return {};
}

// A board dealt: a new game slides the whole view in, another board of
// the level slides in on its own.
std::string GameAnnouncer::NewBoard(const Moment& was, const Moment& now, Transition transition) const {
  if (now.boardsDealt == was.boardsDealt) return {};
  const bool newGame = transition == Transition::ViewSlide || was.lost || now.score < was.score;
  return (newGame ? Says::NewGame : Says::NewBoard) + LevelAndBoard();
}

std::string GameAnnouncer::LevelAndBoard() const {
  return Says::Level + std::to_string(game.Score + 1) + ", " + Size(game.BoardSize) + Says::Board +
         std::to_string(game.CountDown) + Says::Seconds;
}

// The cell asked for, and the shapes to choose from by their numbers.
std::string GameAnnouncer::Question() const {
  int32_t column = 0;
  int32_t row = 0;
  game.IndexToGridPos(game.BlankoutTargetPiece, column, row);
  return Says::Hidden + std::to_string(row + 1) + Says::Column + std::to_string(column + 1) + Says::Choose + Choices() +
         ".";
}

// "1 circle, 2 square": the selector row by its numbers.
std::string GameAnnouncer::Choices() const {
  std::string choices;
  for (size_t i = 0; i < game.AllowedShapes.size(); ++i)
    choices += (i ? ", " : "") + std::to_string(i + 1) + " " + AccessibleParts::ShapeName(game.AllowedShapes[i]);
  return choices;
}

std::string GameAnnouncer::Right(const Moment& was) const {
  std::string message = Says::Right;
  if (game.BoardSize != was.boardSize) message += Says::Grows + Size(game.BoardSize) + ". ";
  if (game.AllowedShapes.size() > was.shapes.size())
    message += Says::Joins + AccessibleParts::ShapeName(game.AllowedShapes.back()) + ". ";
  return message + LevelAndBoard();
}
