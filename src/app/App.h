#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/GameDialogs.h"
#include "platform/Timer.h"
#include "view/GamePresenter.h"

namespace platform {
class Window;
}

// The application: its launch, deactivation and shutdown, the menu
// commands, and the switch between the normal and the fullscreen window.
// Reached from everywhere; the Qt application object hands it its events.
namespace App {

// Whether the share prompt was shown in this run.
inline bool DisplayedReviewDialog = false;
// The one-shot sound preload and the display watch, made at launch.
inline std::unique_ptr<platform::Timer> DelayPreload;
inline std::unique_ptr<platform::Timer> tmrDC;
// What shows the running game, and what decides the dialogs after its
// events; made with the game, at launch.
inline std::unique_ptr<GamePresenter> Presenter;
inline std::unique_ptr<GameDialogs> Dialogs;

// The window that shows the game, created when it is not open: the
// fullscreen one while that preference is set, else the normal one. The
// launch supplies it; without windows (in tests) there is none.
platform::Window* GetGameWindow();
inline std::function<platform::Window*()> GameWindowSource;
// Makes the presenter and the dialogs of the game when there are none.
void ShowGame();
// Drops them again, before the game goes.
void ForgetGame();

void Event_Open();
void Event_Close();
void Event_Deactivate();
// Before a menu is shown: the sound entry reads "Mute" or "Unmute".
void Event_EnableMenuItems();

// Runs the handler of the menu entry of that name; false when it has none.
bool MenuAction(const std::string& entryName);

void ToggleFullscreen();
void LaunchWebsite();
void LaunchFeedback();
void ToggleMute();
void LaunchShareOnFacebook();

}  // namespace App
