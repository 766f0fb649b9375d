// The saved game state text: writing, reading back, and damaged texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/GameInstance.h"
#include "store/KeyList.h"
#include "support/Bytes.h"
#include "support/GamePlay.h"
#include "support/Recorders.h"

namespace {

using Shapes = std::vector<int32_t>;
using Items = std::map<std::string, std::string>;

// 16 codes for a 4 × 4 board, each one of the shapes 2, 1 and 5 in play in the example.
const Shapes ExampleBoard = {5, 2, 1, 1, 2, 5, 5, 1, 2, 2, 1, 5, 1, 2, 5, 1};

void setExample(GameInstance& game) {
  game.Score = 12;
  game.BoardSize = 4;
  game.Shape = ExampleBoard;
  game.AllowedShapes = {2, 1, 5};
  game.DisabledShapes = {3, 4};
}

// The items of a state text, read as a binary list.
Items itemsOf(const std::string& state) {
  KeyList list;
  // State texts are binary key lists, so the text is read with the binary flag set before AddData.
  list.BinaryFormat = true;
  list.AddData(state);
  Items items;
  // Keys are collected into a map, so a key that appears twice keeps its last value.
  for (int32_t i = 0; i < list.ItemCount(); ++i) items[list.GetItemKey(i)] = list.GetItem(i);
  return items;
}

// The worked example's state with some items replaced; a replacement text
// of "-" leaves the item out.
std::string stateWith(const Items& changes) {
  // The defaults are the worked example's items, with CountDown 5.
  Items items = {{"BoardSize", "4"},
                 {"Score", "12"},
                 {"Shape", "5 2 1 1 2 5 5 1 2 2 1 5 1 2 5 1"},
                 {"AllowedShapes", "2 1 5"},
                 {"DisabledShapes", "3 4"},
                 {"CountDown", "5"}};
  // Each change replaces its item or adds a new one.
  for (const auto& [key, value] : changes) items[key] = value;
  KeyList list;
  list.BinaryFormat = true;
  list.OptimizeBinaryLengthData = true;
  // Items are written in the same order as in the worked example, so an unchanged call reproduces
  // that state.
  for (const char* key : {"BoardSize", "Score", "Shape", "AllowedShapes", "DisabledShapes", "CountDown"}) {
    if (items[key] != "-") list.AddItem(key, items[key]);
  }
  return list.GetData();
}

std::string codes(size_t count) {
  std::string text;
  // codes(4) gives "1 2 1 2": single-spaced codes alternating between two shapes that are both in
  // the example's play, used to fill a board of any cell count.
  for (size_t i = 0; i < count; ++i) text += i == 0 ? "1" : (i % 2 ? " 2" : " 1");
  return text;
}

// A fresh game is the level at score 0: a 2 × 2 board of four cells with shapes 2 and 1 in play
// and a full countdown.
void expectFreshGame(const GameInstance& game) {
  EXPECT_EQ(game.BoardSize, 2);
  EXPECT_EQ(game.Score, 0);
  EXPECT_EQ(game.AllowedShapes, (Shapes{2, 1}));
  EXPECT_EQ(game.DisabledShapes, (Shapes{3, 4, 5}));
  EXPECT_EQ(game.Shape.size(), 4u);
  EXPECT_EQ(game.CountDown, 5);
}

class GameStateTest : public testing::Test {
 protected:
  // Its messages are expected to stay empty after a clean round trip.
  Recorders recorders;
};

TEST_F(GameStateTest, WorkedExampleByteForByte) {
  GameInstance game;
  setExample(game);
  // One header byte 0x01, then one record per item in the fixed key order.
  const std::string expected = Bytes({0x01}) + Record1("BoardSize", "4") + Record1("Score", "12") +
                               Record1("Shape", "5 2 1 1 2 5 5 1 2 2 1 5 1 2 5 1") +
                               Record1("AllowedShapes", "2 1 5") + Record1("DisabledShapes", "3 4") +
                               Record1("CountDown", "5");
  // The expected bytes are checked for their own length first, so a wrong expectation fails here
  // rather than in the comparison.
  ASSERT_EQ(expected.size(), 111u);
  EXPECT_EQ(game.GetState(), expected);
}

TEST_F(GameStateTest, StateOfANewGame) {
  GameInstance game;
  const Items items = itemsOf(game.GetState());
  EXPECT_EQ(items.at("BoardSize"), "2");
  // A score of 0 is written as empty text, not "0".
  EXPECT_EQ(items.at("Score"), "");
  const std::string shape = items.at("Shape");
  // The new board is any of the six arrangements of two 1s and two 2s.
  EXPECT_TRUE(shape == "1 1 2 2" || shape == "1 2 1 2" || shape == "1 2 2 1" || shape == "2 1 1 2" ||
              shape == "2 1 2 1" || shape == "2 2 1 1")
      << shape;
  EXPECT_EQ(items.at("AllowedShapes"), "2 1");
  EXPECT_EQ(items.at("DisabledShapes"), "3 4 5");
  EXPECT_EQ(items.at("CountDown"), "5");

  GameInstance restored;
  // The restored game is moved ahead first, so reading the new game's state must visibly take it
  // back to score 0 and a 2 × 2 board.
  restored.SkipLevels(4);
  restored.SetState(game.GetState());
  EXPECT_EQ(restored.Score, 0);
  EXPECT_EQ(restored.BoardSize, 2);
}

TEST_F(GameStateTest, AllShapesInPlayLeaveNoneToCome) {
  GameInstance game;
  game.SkipLevels(50);
  // At score 50 all five shapes are in play, so the list of shapes to come is written as empty
  // text and read back empty.
  EXPECT_EQ(itemsOf(game.GetState()).at("DisabledShapes"), "");
  GameInstance restored;
  restored.SetState(game.GetState());
  EXPECT_TRUE(restored.DisabledShapes.empty());
  // Shapes in play keep the order in which they joined.
  EXPECT_EQ(restored.AllowedShapes, (Shapes{2, 1, 5, 4, 3}));
}

TEST_F(GameStateTest, TheCountdownIsStoredFull) {
  GameInstance game;
  // Three ticks take the countdown from 5 to 2.
  game.tmr->Action();
  game.tmr->Action();
  game.tmr->Action();
  ASSERT_EQ(game.CountDown, 2);
  // The countdown is written as 5 whatever it has ticked down to, and still after the blankout.
  EXPECT_EQ(itemsOf(game.GetState()).at("CountDown"), "5");
  game.DoBlankout();
  EXPECT_EQ(itemsOf(game.GetState()).at("CountDown"), "5");
}

TEST_F(GameStateTest, TheHeaderNamesTheWidthThatTheBoardNeeds) {
  GameInstance game;
  // The first byte of the state changes between a side of 11 and a side of 12. NewBoard deals a
  // board that fits each side before writing.
  for (const auto& [side, header] : {std::pair{11, 1}, {12, 2}}) {
    game.BoardSize = side;
    game.NewBoard(false, false, false);
    EXPECT_EQ(game.GetState()[0], static_cast<char>(header)) << side;
  }
}

TEST_F(GameStateTest, ReadingBackAWrittenStateKeepsTheGame) {
  GameInstance game;
  // One tick leaves this game's countdown at 4; the restored game must still come back with 5.
  game.SkipLevels(33);
  game.tmr->Action();
  GameInstance restored;
  restored.SetState(game.GetState());
  EXPECT_EQ(restored.BoardSize, game.BoardSize);
  EXPECT_EQ(restored.Score, game.Score);
  EXPECT_EQ(restored.Shape, game.Shape);
  EXPECT_EQ(restored.AllowedShapes, game.AllowedShapes);
  EXPECT_EQ(restored.DisabledShapes, game.DisabledShapes);
  EXPECT_EQ(restored.CountDown, 5);
  EXPECT_TRUE(recorders.messages.empty());
}

TEST_F(GameStateTest, ALostGameIsRestoredAsARunningGameAtItsLevel) {
  GameInstance game;
  game.SkipLevels(7);
  // The game is blanked out and marked over before it is written.
  game.DoBlankout();
  game.IsGameOver = true;
  const std::string state = game.GetState();

  GameInstance restored;
  restored.SetState(state);
  // After the restore a new board is dealt at the same level; the game must then be running, not
  // lost.
  restored.NewBoard(false, true, false);
  EXPECT_EQ(restored.Score, 7);
  // Seven levels give score 7, which is the 4 × 4 level.
  EXPECT_EQ(restored.BoardSize, 4);
  EXPECT_FALSE(restored.IsGameOver);
  EXPECT_FALSE(restored.DoingBlankout);
  EXPECT_EQ(restored.CountDown, 5);
  ASSERT_TRUE(restored.tmr);
  // A mode above 0 means the timer is running.
  EXPECT_GT(restored.tmr->Mode(), 0);
}

TEST_F(GameStateTest, StatesThatCannotBePlayedGiveAFreshGame) {
  // Every one of these states is refused whole. The boundary cases are one past the largest kept
  // values of side 1000 and score 1000000. One shape in play, a code outside 1 to 5, or a shape
  // listed twice or both in play and to come all fail.
  const std::pair<const char*, std::string> cases[] = {
      {"board size 1", stateWith({{"BoardSize", "1"}, {"Shape", "1"}})},
      {"board size 0", stateWith({{"BoardSize", ""}, {"Shape", ""}})},
      {"negative board size", stateWith({{"BoardSize", "-3"}})},
      {"board too large", stateWith({{"BoardSize", "1001"}, {"Shape", codes(1001 * 1001)}})},
      {"board far too large", stateWith({{"BoardSize", "2147483647"}})},
      {"no shapes in play", stateWith({{"AllowedShapes", ""}})},
      {"one shape in play", stateWith({{"AllowedShapes", "2"}, {"Shape", codes(16)}})},
      {"a code above 5", stateWith({{"AllowedShapes", "2 1 6"}})},
      {"a code of 0", stateWith({{"DisabledShapes", "0 4"}})},
      {"a negative code", stateWith({{"DisabledShapes", "-1 4"}})},
      {"a shape twice in play", stateWith({{"AllowedShapes", "2 2 5"}})},
      {"a shape in play and to come", stateWith({{"DisabledShapes", "3 5"}})},
      {"a negative score", stateWith({{"Score", "-1"}})},
      {"a score beyond reach", stateWith({{"Score", "1000001"}})},
      {"no items", Bytes({0x01})},
      {"missing shapes", stateWith({{"AllowedShapes", "-"}})},
      {"not a state at all", "garbage"},
      {"text form", "<BoardSize>4</BoardSize>"},
      {"cut short", stateWith({}).substr(0, 60)},
  };
  for (const auto& [what, state] : cases) {
    SCOPED_TRACE(what);
    GameInstance game;
    // The game starts at score 15, so a refusal shows as a return to score 0 rather than as the
    // earlier game being kept.
    game.SkipLevels(15);
    game.SetState(state);
    expectFreshGame(game);
  }
}

// The board and the countdown are replaced by the board dealt after a
// restore, so damage to them alone costs the player nothing: the level
// comes back, with a whole board of its size and shapes.
TEST_F(GameStateTest, ABoardOrCountdownThatDoesNotFitKeepsTheLevel) {
  // Only the board or the countdown is damaged here, while score, size and shapes stay valid.
  const std::pair<const char*, std::string> cases[] = {
      {"a board one cell short", stateWith({{"Shape", "5 2 1 1 2 5 5 1 2 2 1 5 1 2 5"}})},
      {"a board one cell long", stateWith({{"Shape", "5 2 1 1 2 5 5 1 2 2 1 5 1 2 5 1 1"}})},
      {"no board", stateWith({{"Shape", "-"}})},
      {"a board code outside 1 to 5", stateWith({{"Shape", "5 2 1 1 2 5 5 1 2 2 1 5 1 2 5 9"}})},
      {"a board code not in play", stateWith({{"Shape", "5 2 1 1 2 5 5 1 2 2 1 5 1 2 5 3"}})},
      {"a board with a double space", stateWith({{"Shape", "5 2 1 1 2 5 5 1 2 2 1 5 1 2  1"}})},
      {"a countdown of 9", stateWith({{"CountDown", "9"}})},
      {"a negative countdown", stateWith({{"CountDown", "-2147483648"}})},
      {"no countdown", stateWith({{"CountDown", "-"}})},
  };
  for (const auto& [what, state] : cases) {
    SCOPED_TRACE(what);
    GameInstance game;
    game.SetState(state);
    EXPECT_EQ(game.Score, 12);
    EXPECT_EQ(game.BoardSize, 4);
    EXPECT_EQ(game.AllowedShapes, (Shapes{2, 1, 5}));
    EXPECT_EQ(game.DisabledShapes, (Shapes{3, 4}));
    ASSERT_EQ(game.Shape.size(), 16u);
    // The board dealt in place of the damaged one holds only shapes in play.
    for (const int32_t code : game.Shape) EXPECT_TRUE(code == 1 || code == 2 || code == 5) << code;
    // The countdown that comes back may be anywhere from 0 to 5; dealing the next board refills it
    // to 5 below.
    EXPECT_GE(game.CountDown, 0);
    EXPECT_LE(game.CountDown, 5);
    game.NewBoard(false, true, false);
    EXPECT_EQ(game.Score, 12);
    EXPECT_EQ(game.CountDown, 5);
  }
}

TEST_F(GameStateTest, TheLargestPlayableStatesAreKept) {
  GameInstance game;
  // A side of 1000 with one million cells and a score of one million are the largest values kept.
  game.SetState(stateWith({{"BoardSize", "1000"}, {"Shape", codes(1000 * 1000)}, {"Score", "1000000"}}));
  EXPECT_EQ(game.BoardSize, 1000);
  EXPECT_EQ(game.Score, 1000000);
  EXPECT_EQ(game.Shape.size(), 1000000u);

  // In this second restore on the same game, a missing countdown comes back as 0 and an empty list
  // of shapes to come is accepted.
  game.SetState(stateWith({{"CountDown", "-"}, {"DisabledShapes", ""}}));
  EXPECT_EQ(game.BoardSize, 4);
  EXPECT_EQ(game.CountDown, 0);
  EXPECT_TRUE(game.DisabledShapes.empty());
}

}  // namespace
