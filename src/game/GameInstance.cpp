#include "game/GameInstance.h"

#include <algorithm>
#include <cstdlib>

#include "game/BlankoutTimer.h"
#include "platform/Random.h"
#include "store/KeyList.h"
#include "store/SplitText.h"

namespace {

int64_t cellCount(int32_t boardSize) {
  return boardSize > 0 ? int64_t(boardSize) * boardSize : 0;
}

// A side of 1000 (a million cells) lies far beyond any level a person can
// reach (the side grows by one every ten levels), and a score of a million
// likewise; larger values in a saved game can only come from damage, and
// would exhaust memory or overflow.
constexpr int32_t MaxSavedBoardSize = 1000;
constexpr int32_t MaxSavedScore = 1000000;

// The fields a state text carries, read before any of them is applied.
struct SavedState {
  int32_t boardSize = 0;
  int32_t score = 0;
  std::vector<int32_t> shape;
  std::vector<int32_t> allowedShapes;
  std::vector<int32_t> disabledShapes;
  int32_t countDown = 0;
};

std::string joinCodes(const std::vector<int32_t>& codes) {
  std::string text;
  for (const int32_t code : codes) {
    if (!text.empty()) text += ' ';
    text += std::to_string(code);
  }
  return text;
}

std::vector<int32_t> splitCodes(const std::string& text) {
  std::vector<int32_t> codes;
  if (text.empty()) return codes;
  for (const std::string& piece : SplitText(text, ' ')) codes.push_back(Variant::ReadInteger(piece));
  return codes;
}

bool isShapeCode(int32_t code) { return code >= ShapeCode::Square && code <= ShapeCode::Octagon; }

// Whether a read state holds a level that can be played: a board of at least
// 2 x 2, at least two shapes in play, and no shape both in play and still to
// come, or twice in either. The board's cells and the countdown are not
// asked for: the fresh board dealt after a restore replaces both.
bool isPlayable(const SavedState& state) {
  if (state.boardSize < 2 || state.boardSize > MaxSavedBoardSize) return false;
  if (state.score < 0 || state.score > MaxSavedScore) return false;
  if (state.allowedShapes.size() < 2) return false;
  std::vector<int32_t> shapes = state.allowedShapes;
  shapes.insert(shapes.end(), state.disabledShapes.begin(), state.disabledShapes.end());
  if (!std::all_of(shapes.begin(), shapes.end(), isShapeCode)) return false;
  std::sort(shapes.begin(), shapes.end());
  return std::adjacent_find(shapes.begin(), shapes.end()) == shapes.end();
}

// Whether the stored board fits the stored level: one shape in play for
// every cell.
bool boardFits(const SavedState& state) {
  if (static_cast<int64_t>(state.shape.size()) != cellCount(state.boardSize)) return false;
  return std::all_of(state.shape.begin(), state.shape.end(), [&](int32_t code) {
    return std::find(state.allowedShapes.begin(), state.allowedShapes.end(), code) != state.allowedShapes.end();
  });
}

SavedState readState(const std::string& text) {
  KeyList list;
  list.BinaryFormat = true;
  list.OptimizeBinaryLengthData = true;
  list.AddData(text);
  SavedState state;
  state.boardSize = list.GetItemV("BoardSize").IntegerValue();
  state.score = list.GetItemV("Score").IntegerValue();
  state.shape = splitCodes(list.GetItem("Shape"));
  state.allowedShapes = splitCodes(list.GetItem("AllowedShapes"));
  state.disabledShapes = splitCodes(list.GetItem("DisabledShapes"));
  state.countDown = list.GetItemV("CountDown").IntegerValue();
  return state;
}

}  // namespace

GameInstance::GameInstance() { Constructor(); }

GameInstance::~GameInstance() = default;

void GameInstance::SetState(const std::string& text) {
  SavedState state = readState(text);
  if (!isPlayable(state)) return Constructor();
  BoardSize = state.boardSize;
  Score = state.score;
  const bool fits = boardFits(state);
  Shape = std::move(state.shape);
  AllowedShapes = std::move(state.allowedShapes);
  DisabledShapes = std::move(state.disabledShapes);
  // A board or countdown that does not fit the level is replaced now, as
  // the next board would replace it, so the game is whole until then.
  if (!fits) DealBoard();
  const bool countdownFits = state.countDown >= 0 && state.countDown <= CountDownSeconds;
  CountDown = countdownFits ? state.countDown : CountDownSeconds;
  Report([&](GameListener& l) { l.GameRestored(Score + 1); });
}

std::string GameInstance::GetState() const {
  KeyList list;
  list.BinaryFormat = true;
  list.OptimizeBinaryLengthData = true;
  list.AddItem("BoardSize", BoardSize);
  list.AddItem("Score", Score);
  list.AddItem("Shape", joinCodes(Shape));
  list.AddItem("AllowedShapes", joinCodes(AllowedShapes));
  list.AddItem("DisabledShapes", joinCodes(DisabledShapes));
  list.AddItem("CountDown", CountDownSeconds);
  return list.GetData();
}

int32_t GameInstance::GridPosToIndex(int32_t column, int32_t row) const {
  return (row - 1) * BoardSize + (column - 1);
}

void GameInstance::IndexToGridPos(int32_t index, int32_t& column, int32_t& row) const {
  row = BoardSize != 0 ? index / BoardSize : 0;
  column = index - row * BoardSize;
}

void GameInstance::NewBoard(bool levelUp, bool animate, bool playSound) {
  if (animate) ChangeBegins();
  tmr.reset();
  DoingBlankout = false;

  bool grew = false;
  bool addedShape = false;
  if (levelUp && Score != 0) ApplyLevelRules(grew, addedShape);
  if (playSound) Report([&](GameListener& l) { l.LevelReached(grew || addedShape); });

  DealBoard();
  CountDown = CountDownSeconds;
  if (animate) ChangeEnds(Transition::BoardSlide, false);

  tmr = std::make_unique<BlankoutTimer>();
  tmr->ref = this;
  tmr->SetPeriod(TickMilliseconds);
  tmr->SetMode(platform::Timer::Multiple);
}

void GameInstance::ApplyLevelRules(bool& grew, bool& addedShape) {
  grew = Score == 3 || Score == 6 || Score == 20 || Score == 40 || (Score > 50 && Score % 10 == 0);
  addedShape = Score == 12 || Score == 30 || Score == 50;
  if (grew) BoardSize += 1;
  if (addedShape && !DisabledShapes.empty()) {
    AllowedShapes.push_back(DisabledShapes.back());
    DisabledShapes.pop_back();
  }
}

// Every shape in play stands on the board the same number of times; only
// the cells the even split leaves over are drawn at random. Without any
// shape in play (only a damaged saved game gets here) the cells stay blank.
void GameInstance::DealBoard() {
  ++BoardsDealt;
  const int64_t cells = cellCount(BoardSize);
  const auto n = static_cast<int64_t>(AllowedShapes.size());
  Shape.clear();
  if (n == 0) {
    Shape.assign(static_cast<size_t>(cells), ShapeCode::Empty);
    return;
  }
  Shape.reserve(static_cast<size_t>(cells));
  const int64_t quota = cells / n;
  for (const int32_t shape : AllowedShapes) Shape.insert(Shape.end(), static_cast<size_t>(quota), shape);
  platform::Random random;
  while (static_cast<int64_t>(Shape.size()) < cells)
    Shape.push_back(AllowedShapes[static_cast<size_t>(random.InRange(0, static_cast<int>(n - 1)))]);
  std::shuffle(Shape.begin(), Shape.end(), random);
}

void GameInstance::Constructor() {
  if (!IsGameOver) ReportEnd(GameEnd::NewGame);
  GameEndDate.reset();
  IsGameOver = false;
  LastViewMode = ViewMode;
  ViewMode = ViewModes::Game;
  Score = 0;
  BoardSize = 2;
  AllowedShapes = {ShapeCode::Circle, ShapeCode::Square};
  DisabledShapes = {ShapeCode::Triangle, ShapeCode::Diamond, ShapeCode::Octagon};
  NewBoard(false, false, false);
  Report([](GameListener& l) { l.GameStarted(); });
}

void GameInstance::DoBlankout() {
  CountDown = 0;
  if (tmr) {
    tmr->SetMode(platform::Timer::Off);
    tmr.reset();
  }
  ChangeBegins();
  const int64_t cells = cellCount(BoardSize);
  BlankoutTargetPiece = platform::Random().InRange(0, static_cast<int>(std::max<int64_t>(cells - 1, 0)));
  DoingBlankout = true;
  ChangeEnds(Transition::BoardSlide, false);
  Report([](GameListener& l) { l.BlankedOut(); });
}

AnswerOutcome GameInstance::ClickSelector(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(AllowedShapes.size())) {
    Report([](GameListener& l) { l.AnswerRefused(); });
    return AnswerOutcome::Refused;
  }
  const bool onBoard = BlankoutTargetPiece >= 0 && BlankoutTargetPiece < static_cast<int32_t>(Shape.size());
  const int32_t shown = onBoard ? Shape[static_cast<size_t>(BlankoutTargetPiece)] : ShapeCode::Empty;
  const int32_t answered = AllowedShapes[static_cast<size_t>(index)];
  const AnswerReport answer{Score + 1, BoardSize, AllowedShapes, BlankoutTargetPiece, shown, answered,
                            onBoard && shown == answered};
  Report([&](GameListener& l) { l.Answered(answer); });
  if (answer.right) {
    AnswerRight();
    return AnswerOutcome::Right;
  }
  AnswerWrong();
  return AnswerOutcome::Wrong;
}

void GameInstance::AnswerRight() {
  Score += 1;
  NewBoard(true, true, true);
  Report([](GameListener& l) { l.LevelShown(); });
}

void GameInstance::AnswerWrong() {
  ChangeBegins();
  GameEndDate = platform::Date::Now();
  IsGameOver = true;
  ChangeEnds(Transition::Fade, false);
  ReportEnd(GameEnd::WrongAnswer);
  Report([](GameListener& l) { l.GameLost(); });
}

void GameInstance::ReportEnd(GameEnd how) const {
  const GameEndReport end{how, Score + 1, BoardSize, AllowedShapes};
  Report([&](GameListener& l) { l.GameEnded(end); });
}

void GameInstance::ChangeBegins() const {
  Report([](GameListener& l) { l.ChangeBegins(); });
}

void GameInstance::ChangeEnds(Transition transition, bool reverse) const {
  Report([&](GameListener& l) { l.ChangeEnds(transition, reverse); });
}

void GameInstance::AddListener(GameListener* listener) { listeners.push_back(listener); }

void GameInstance::RemoveListener(GameListener* listener) { std::erase(listeners, listener); }

void GameInstance::NewGame(bool animate) {
  const bool fromOtherScreen = ViewMode != ViewModes::Game;
  if (animate) ChangeBegins();
  Constructor();
  if (animate) ChangeEnds(Transition::ViewSlide, fromOtherScreen);
}

void GameInstance::SkipLevels(int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    Score += 1;
    NewBoard(true, false, false);
  }
  Report([](GameListener& l) { l.Changed(); });
}

bool GameInstance::TimerRunning() const { return tmr && tmr->Mode() > platform::Timer::Off; }

void GameInstance::TimerToggle() {
  if (!tmr) return;
  ChangeBegins();
  if (TimerRunning()) {
    tmr->SetMode(platform::Timer::Off);
    ChangeEnds(Transition::Fade, false);
    return;
  }
  const bool screenChanged = ViewMode != ViewModes::Game;
  if (screenChanged) {
    LastViewMode = ViewMode;
    ViewMode = ViewModes::Game;
  }
  tmr->SetMode(platform::Timer::Multiple);
  ChangeEnds(screenChanged ? Transition::ViewSlide : Transition::Fade, screenChanged);
}

bool GameInstance::IsPaused() const { return CountDown > 0 && tmr && tmr->Mode() == platform::Timer::Off; }

void GameInstance::TimerPause() {
  if (!TimerRunning()) return;
  ChangeBegins();
  tmr->SetMode(platform::Timer::Off);
  ChangeEnds(Transition::Fade, false);
}

void GameInstance::ToggleAbout() { ToggleScreen(ViewModes::About); }

void GameInstance::ToggleHighscore() { ToggleScreen(ViewModes::Highscore); }

void GameInstance::ToggleStatistics() { ToggleScreen(ViewModes::Statistics); }

// Leaves the screen when it is shown, else opens it (from the game or the
// other screen), stopping a running countdown without dropping it.
void GameInstance::ToggleScreen(int32_t screen) {
  ChangeBegins();
  LastViewMode = ViewMode;
  bool back = false;
  if (ViewMode == screen) {
    ViewMode = ViewModes::Game;
    back = true;
  } else {
    ViewMode = screen;
    if (tmr) tmr->SetMode(platform::Timer::Off);
  }
  ChangeEnds(Transition::ViewSlide, back);
}

void GameInstance::BoardReload() { NewBoard(false, true, false); }
