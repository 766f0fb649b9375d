/*
 * Base of the game windows. The constructor records the window in the App's slot and paints it
 * black, AddView fills it with a view of the shared presenter, and a close or destruction clears
 * the slot.
 */
#include "app/GameWindow.h"

#include <QVBoxLayout>

#include "app/App.h"
#include "platform/Application.h"
#include "view/GameView.h"

GameWindow::GameWindow(App& app, GameWindow*& openSlot, int minimumWidth, int minimumHeight)
    : app(app), openSlot(openSlot) {
  openSlot = this;
  setWindowTitle("Pemola");
  setMinimumSize(minimumWidth, minimumHeight);
  SetMaxSize(32000, 32000);
  resize(600, 400);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
}

QVBoxLayout* GameWindow::AddView() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  gameView = new GameView(app.Presenter);
  gameView->setObjectName("view");
  layout->addWidget(gameView);
  return layout;
}

GameWindow::~GameWindow() { Forget(); }

void GameWindow::Closed(bool quitting) {
  // Only the window the App would show now quits the run. Closing the other kind, as
  // ToggleFullscreen does, does not.
  if (!quitting && app.GetGameWindow() == this) platform::Application::RequestQuit(0);
  Forget();
}

void GameWindow::Forget() {
  // Clears the slot only while it still points here, so a newer window of that kind keeps its
  // entry.
  if (openSlot == this) openSlot = nullptr;
}
