/*
 * Keeps one normal game window in the App's NormalWindow slot, creating it on demand with a menu
 * bar over its view; its bounds are read on opening and stored before it closes.
 */
#include "app/WinGame.h"

#include <QVBoxLayout>

#include "app/App.h"
#include "app/MenuBar1.h"

WinGame* WinGame::Instance(App& app) {
  if (!app.NormalWindow) new WinGame(app);
  return IfOpen(app);
}

WinGame* WinGame::IfOpen(const App& app) { return static_cast<WinGame*>(app.NormalWindow); }

WinGame::WinGame(App& app) : GameWindow(app, app.NormalWindow, 200, 300) { AddView()->setMenuBar(MenuBar1::CreateFor(app, this)); }

void WinGame::Event_Open() { app.windowManager.GetBounds(this, BoundsKey); }

void WinGame::Event_CancelClose(bool quitting) {
  app.windowManager.StoreBounds(this, BoundsKey);
  Closed(quitting);
}
