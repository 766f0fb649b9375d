#include "app/WinGame.h"

#include <QVBoxLayout>

#include "app/App.h"
#include "app/MenuBar1.h"

namespace {

WinGame* openWindow = nullptr;

}  // namespace

WinGame* WinGame::Instance(App& app) {
  if (!openWindow) openWindow = new WinGame(app);
  return openWindow;
}

WinGame* WinGame::IfOpen() { return openWindow; }

WinGame::WinGame(App& app) : GameWindow(app, 200, 300) { AddView()->setMenuBar(MenuBar1::CreateFor(app, this)); }

WinGame::~WinGame() {
  if (openWindow == this) openWindow = nullptr;
}

void WinGame::Event_Open() { app.windowManager.GetBounds(this, BoundsKey); }

void WinGame::Event_CancelClose(bool quitting) {
  app.windowManager.StoreBounds(this, BoundsKey);
  QuitIfTheGameWindow(quitting);
  // Closed means gone: the next reference makes a new window.
  if (openWindow == this) openWindow = nullptr;
}
