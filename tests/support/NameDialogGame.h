#pragma once

// A shown game whose lost games open the name dialog: shown to a counting
// observer instead of the screen, with the address book's card the test
// sets.
#include <gtest/gtest.h>

#include <optional>

#include "app/WinHighscore.h"
#include "platform/AddressBook.h"
#include "platform/Dialog.h"
#include "platform/MenuBar.h"
#include "support/FakeWindow.h"
#include "support/GamePlay.h"
#include "support/Recorders.h"
#include "support/TestApp.h"

class NameDialogGame {
 public:
  NameDialogGame() {
    platform::Dialog::SetShowObserver([this](platform::Dialog&) { ++shown; });
    platform::SetMyCardSource([this] { return card; });
    app.gameManager.game = std::make_unique<GameInstance>();
    app.ShowGame();
    app.Presenter->Attach(&canvas);
  }
  ~NameDialogGame() {
    platform::Dialog::SetShowObserver(nullptr);
    platform::SetMyCardSource(nullptr);
    platform::MenuBar::SetApplicationMenuBar(nullptr);
  }
  NameDialogGame(const NameDialogGame&) = delete;
  NameDialogGame& operator=(const NameDialogGame&) = delete;

  // Loses a game on purpose at the given score; the dialog opens.
  platform::Dialog& LoseAt(int32_t score) {
    GameInstance& game = *app.gameManager.game;
    game.SkipLevels(score);
    game.DoBlankout();
    app.Commands->Answer(AnswerIndex(game, false), GameCommands::By::Pointer);
    EXPECT_TRUE(WinHighscore::IfOpen(app));
    return WinHighscore::IfOpen(app)->Window();
  }

  Recorders recorders;
  TestApp app;
  FakeCanvas canvas;
  std::optional<platform::Card> card;
  int shown = 0;
};
