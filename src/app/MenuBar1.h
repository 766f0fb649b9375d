#pragma once

#include "platform/MenuBar.h"

class App;

// The program's one menu bar: the Game, Edit and Help menus. Every window
// shows a copy; the handlers live on the App and are found by entry name.
namespace MenuBar1 {

// The bar with its three menus.
platform::MenuBar Build();

// A Qt menu bar for a game window: a copy of the app's bar, wired to its handlers.
QMenuBar* CreateFor(App& app, QWidget* window);

}  // namespace MenuBar1
