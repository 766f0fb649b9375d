#include "app/WinGame.h"

#include <QVBoxLayout>

#include "app/MenuBar1.h"
#include "store/WindowManager.h"

namespace {

WinGame* openWindow = nullptr;

}  // namespace

WinGame* WinGame::Instance() {
  if (!openWindow) openWindow = new WinGame;
  return openWindow;
}

WinGame* WinGame::IfOpen() { return openWindow; }

WinGame::WinGame() : GameWindow(200, 300) { AddView()->setMenuBar(MenuBar1::CreateFor(this)); }

WinGame::~WinGame() {
  if (openWindow == this) openWindow = nullptr;
}

void WinGame::Event_Open() { WindowManager::GetBounds(this, BoundsKey); }

void WinGame::Event_CancelClose(bool quitting) {
  WindowManager::StoreBounds(this, BoundsKey);
  QuitIfTheGameWindow(quitting);
  // Closed means gone: the next reference makes a new window.
  if (openWindow == this) openWindow = nullptr;
}
