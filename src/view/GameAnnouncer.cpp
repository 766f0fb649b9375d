/*
 * Turns the game's listener reports into spoken messages. ChangeBegins takes a Moment of the game
 * while a reader listens. ChangeEnds compares that Moment with the game after the change and says
 * what differs. A right answer (LevelReached) waits for LevelShown instead, and a change into a
 * lost game is left to GameLost. Each message is built from translated patterns with %n arguments
 * and local numbers, and is said through the view only while its accessibility is active.
 */
#include "view/GameAnnouncer.h"

#include "game/GameInstance.h"
#include "platform/Canvas.h"
#include "platform/Translation.h"
#include "view/AccessibleParts.h"

namespace {

// What the game says, in one place; each is translated where it is said.
namespace Says {
constexpr const char* Paused = PEMOLA_TRANSLATE_NOOP("GameAnnouncer", "Paused. Press P to resume.");
constexpr const char* Resumed = PEMOLA_TRANSLATE_NOOP("GameAnnouncer", "Resumed.");
constexpr const char* About = PEMOLA_TRANSLATE_NOOP("GameAnnouncer", "About Pemola and how to play. Any key goes back to the game.");
constexpr const char* Highscores = PEMOLA_TRANSLATE_NOOP("GameAnnouncer", "Highscores. Any key goes back to the game.");
constexpr const char* Statistics = PEMOLA_TRANSLATE_NOOP("GameAnnouncer", "Statistics. Any key goes back to the game.");
constexpr const char* Back = PEMOLA_TRANSLATE_NOOP("GameAnnouncer", "Back to the game.");
constexpr const char* BackPaused = PEMOLA_TRANSLATE_NOOP("GameAnnouncer", "Back to the game, paused. Press P to resume.");
}  // namespace Says

// The Says texts are only marked for translation, and Tr translates them in the same context at
// the moment they are said.
std::string Tr(const char* text) { return platform::Translate("GameAnnouncer", text); }

std::string Number(long long n) { return platform::LocalNumber(n); }

// Sentences said one after the other.
std::string Then(const std::string& first, const std::string& second) {
  // Joining two sentences through a translated pattern lets each language order and punctuate them
  // its own way.
  return platform::WithArgs(platform::Translate("GameAnnouncer", "%1 %2", "two sentences, one after the other"),
                            {first, second});
}

std::string Size(int32_t boardSize) {
  return platform::WithArgs(platform::Translate("GameAnnouncer", "%1 by %2", "the board's size"),
                            {Number(boardSize), Number(boardSize)});
}

}  // namespace

// The view is held as a reference to the presenter's pointer, so every report sees the view
// attached now, or null after a detach.
GameAnnouncer::GameAnnouncer(GameInstance& game, platform::Canvas* const& view) : game(game), view(view) {
  game.AddListener(this);
}

GameAnnouncer::~GameAnnouncer() { game.RemoveListener(this); }

bool GameAnnouncer::Listening() const { return view && view->AccessibilityActive(); }

void GameAnnouncer::Say(const std::string& message) const {
  if (view && !message.empty()) view->Announce(message);
}

// The allowed shapes are copied, so Right can later tell whether the list grew.
GameAnnouncer::Moment GameAnnouncer::Now() const {
  return {game.ViewMode, game.IsPaused(),  game.DoingBlankout, game.IsGameOver,
          game.Score,    game.BoardSize,   game.BoardsDealt,   game.AllowedShapes};
}

// Both fields are reset at every change, so nothing from an earlier change is said in this one;
// the Moment is taken only while a reader listens.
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
  // Only a loss that happened within this change is skipped here; a game that was already lost
  // still has its change told.
  if (!now.lost || before->lost) Say(AfterChange(*before, now, transition));
  before.reset();
}

// Right compares the game with the Moment taken before the change, so a larger board or a new
// shape is measured against the old level.
void GameAnnouncer::LevelShown() {
  if (before && Listening()) Say(Right(*before));
  before.reset();
  levelReached = false;
}

void GameAnnouncer::GameLost() {
  if (!Listening()) return;
  // The target index is checked against the board before indexing; outside it, shape code 0 is
  // named instead.
  const bool onBoard = game.BlankoutTargetPiece >= 0 && game.BlankoutTargetPiece < static_cast<int32_t>(game.Shape.size());
  const int32_t shape = onBoard ? game.Shape[size_t(game.BlankoutTargetPiece)] : 0;
  // The spoken level is the score plus one, summed in long long; a score of 2 is said as "level
  // 3".
  Say(platform::WithArgs(platform::Translate("GameAnnouncer", "Wrong, it was a %1. Game over at level %2."),
                         {AccessibleParts::ShapeName(shape), Number(game.Score + 1LL)}));
}

void GameAnnouncer::AnswerRefused() {
  if (Listening())
    Say(platform::WithArgs(platform::Translate("GameAnnouncer", "No shape has that number. The shapes are %1."),
                           {Choices()}));
}

// A change of screen names the new screen, or, back on the game, a dealt board or "back". On the
// game screen itself, a new board outranks the blankout question, which outranks pause and resume.
std::string GameAnnouncer::AfterChange(const Moment& was, const Moment& now, Transition transition) const {
  if (now.viewMode != was.viewMode) {
    if (now.viewMode == ViewModes::About) return Tr(Says::About);
    if (now.viewMode == ViewModes::Highscore) return Tr(Says::Highscores);
    if (now.viewMode == ViewModes::Statistics) return Tr(Says::Statistics);
    const std::string board = NewBoard(was, now, transition);
    if (!board.empty()) return board;
    return Tr(now.paused ? Says::BackPaused : Says::Back);
  }
  if (now.viewMode != ViewModes::Game) return {};
  if (std::string board = NewBoard(was, now, transition); !board.empty()) return board;
  if (!was.blankout && now.blankout) return Question();
  if (was.paused != now.paused) return Tr(now.paused ? Says::Paused : Says::Resumed);
  return {};
}

// A board dealt: a new game slides the whole view in, another board of
// the level slides in on its own.
std::string GameAnnouncer::NewBoard(const Moment& was, const Moment& now, Transition transition) const {
  if (now.boardsDealt == was.boardsDealt) return {};
  // A view slide, a lost game before, or a falling score means a new game. A deal at the same
  // score, say 4 and 4, is "New board."
  const bool newGame = transition == Transition::ViewSlide || was.lost || now.score < was.score;
  return Then(newGame ? platform::Translate("GameAnnouncer", "New game.")
                      : platform::Translate("GameAnnouncer", "New board."),
              LevelAndBoard());
}

std::string GameAnnouncer::LevelAndBoard() const {
  // The countdown is also given as the translation's count, so a language can pick the plural form
  // of "seconds".
  return platform::WithArgs(
      platform::Translate("GameAnnouncer", "Level %1, %2 board. Remember it: %3 seconds.", nullptr, game.CountDown),
      {Number(game.Score + 1LL), Size(game.BoardSize), Number(game.CountDown)});
}

// The cell asked for, and the shapes to choose from by their numbers.
std::string GameAnnouncer::Question() const {
  int32_t column = 0;
  int32_t row = 0;
  // The row and column are filled in from the target index and are spoken counted from 1.
  game.IndexToGridPos(game.BlankoutTargetPiece, column, row);
  return platform::WithArgs(
      platform::Translate("GameAnnouncer", "The board is hidden. Which shape was at row %1, column %2? %3."),
      {Number(row + 1LL), Number(column + 1LL), Choices()});
}

// "1 circle, 2 square": the selector row by its numbers.
std::string GameAnnouncer::Choices() const {
  // The list is folded pair by pair through "%1, %2": three shapes give "1 circle, 2 square, 3
  // ..."; no shapes give an empty string.
  std::string choices;
  for (size_t i = 0; i < game.AllowedShapes.size(); ++i) {
    const std::string choice =
        platform::WithArgs(platform::Translate("GameAnnouncer", "%1 %2", "a number key and its shape"),
                           {Number(static_cast<long long>(i) + 1), AccessibleParts::ShapeName(game.AllowedShapes[i])});
    choices = i == 0 ? choice
                     : platform::WithArgs(platform::Translate("GameAnnouncer", "%1, %2", "items of a list"),
                                          {choices, choice});
  }
  return choices;
}

std::string GameAnnouncer::Right(const Moment& was) const {
  std::string message = platform::Translate("GameAnnouncer", "Right!");
  if (game.BoardSize != was.boardSize)
    message = Then(message, platform::WithArgs(platform::Translate("GameAnnouncer", "The board grows to %1."),
                                               {Size(game.BoardSize)}));
  // A longer list names its last allowed shape as the one that joined.
  if (game.AllowedShapes.size() > was.shapes.size())
    message = Then(message, platform::WithArgs(platform::Translate("GameAnnouncer", "A new shape joins: %1."),
                                               {AccessibleParts::ShapeName(game.AllowedShapes.back())}));
  return Then(message, LevelAndBoard());
}
