#pragma once

#include "platform/MenuBar.h"

class App;

// The program's one menu bar: the Game, Edit and Help menus. Every window
// shows a copy; the handlers live on the App and are found by entry name.
namespace MenuBar1 {

platform::MenuBar& Get();

// A Qt menu bar for a game window, wired to the app's handlers.
QMenuBar* CreateFor(App& app, QWidget* window);

}  // namespace MenuBar1
