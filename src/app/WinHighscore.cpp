/*
 * Runs the highscore name dialog. Show replaces any earlier dialog in the App's NameDialog slot
 * and marks it shown. Event_Open then fills in the name, taken from the preferences or else from
 * the user's own address card, and the level reached, and pauses the game timer. Either button
 * acts on the game, if one exists, before Close clears the shown flag and closes the dialog.
 */
#include "app/WinHighscore.h"

#include <string>

#include "app/App.h"
#include "platform/AddressBook.h"
#include "platform/Dialog.h"
#include "platform/Translation.h"
#include "platform/Window.h"

namespace {


// "First Last", with each pair of blanks made one in a single pass.
std::string ProposedName(const platform::Card& card) {
  const std::string joined = card.FirstName + " " + card.LastName;
  std::string name;
  for (size_t i = 0; i < joined.size(); ++i) {
    name += joined[i];
    // Skips the second blank of a pair, so one pass cannot merge a longer run: "Ann " + " " + "
    // Lee" gives three blanks, which leave two.
    if (joined[i] == ' ' && i + 1 < joined.size() && joined[i + 1] == ' ') ++i;
  }
  return name;
}

// The message names the level reached: %1.
std::string Message(int32_t level) {
  return platform::WithArgs(
      platform::Translate("WinHighscore", "You made it to level %1! Add your name to the highscore list?"),
      {platform::LocalNumber(level)});
}

}  // namespace

void WinHighscore::Show(App& app) {
  // The reset destroys any earlier dialog, so at most one lives in the App at a time.
  app.NameDialog.reset(new WinHighscore(app));
  app.NameDialogShown = true;
  // Runs before the dialog is shown, so the name, selection and level are already in place when it
  // appears.
  app.NameDialog->Event_Open();
  app.NameDialog->dialog->ShowWithin(app.GetGameWindow());
}

// After Close the object still lives in NameDialog, but the cleared flag makes this return
// nullptr.
WinHighscore* WinHighscore::IfOpen(const App& app) { return app.NameDialogShown ? app.NameDialog.get() : nullptr; }

WinHighscore::WinHighscore(App& app)
    : app(app),
      dialog(std::make_unique<platform::Dialog>(platform::Translate("WinHighscore", "Highscore", "the dialog's title"), 486,
                                                142)) {
  dialog->AddLabel("lblMessage", 20, 20, 446, 20, Message(1));
  dialog->AddTextField("textName", 51, 60, 385, 22, platform::Translate("WinHighscore", "Your Name"));
  dialog->AddButton("btnCancel", 294, 102, 80, 20, platform::Translate("WinHighscore", "Skip"),
                    platform::Dialog::Role::Cancel, [this] { btnCancel_Action(); });
  dialog->AddButton("btnAdd", 386, 102, 80, 20, platform::Translate("WinHighscore", "Add"), platform::Dialog::Role::Default,
                    [this] { btnAdd_Action(); });
  dialog->SetTabOrder({"btnCancel", "textName", "btnAdd", "lblMessage"});
}

WinHighscore::~WinHighscore() = default;

void WinHighscore::Event_Open() {
  const platform::Window* window = app.GetGameWindow();
  dialog->SetMenuBarVisible(window && window->MenuBarVisible());
  if (app.preferences.UserName.empty()) {
    if (const auto card = platform::MyCard()) app.preferences.UserName = ProposedName(*card);
  }
  dialog->SetText("textName", app.preferences.UserName);
  dialog->FocusAndSelectAll("textName");
  GameInstance* game = app.gameManager.game.get();
  // The level shown is one more than the score, for example a score of 4 gives level 5; with no
  // game it shows level 1.
  dialog->SetText("lblMessage", Message(game ? game->Score + 1 : 1));
  if (game) game->TimerPause();
}

void WinHighscore::btnAdd_Action() {
  if (GameInstance* game = app.gameManager.game.get()) {
    // A game without an end date is recorded with date 0.
    const double date = game->GameEndDate ? game->GameEndDate->TotalSeconds : 0;
    app.highscoreManager.AddScore(dialog->Text("textName"), game->Score + 1, date);
    game->NewGame(false);
    game->ToggleHighscore();
  }
  Close();
}

void WinHighscore::btnCancel_Action() {
  if (GameInstance* game = app.gameManager.game.get()) game->NewGame(true);
  Close();
}

void WinHighscore::Close() {
  // The flag is cleared before the dialog closes, so IfOpen already returns nullptr during any
  // work the close sets off.
  app.NameDialogShown = false;
  dialog->Close();
}
