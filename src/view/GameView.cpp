#include "view/GameView.h"

#include "view/GamePresenter.h"

GameView::GameView(GamePresenter* presenter, QWidget* parent) : CanvasWidget(parent), presenter(presenter) {}

GameView::~GameView() {
  if (presenter) presenter->Detach(this);
}

void GameView::Paint(platform::Graphics& g) {
  if (presenter) presenter->Paint(g);
}

void GameView::Event_Open() {
  if (presenter) presenter->Attach(this);
}

void GameView::Event_KeyDown(const std::string& key) {
  if (presenter) presenter->KeyDown(key);
}

bool GameView::Event_MouseDown(int x, int y) { return presenter && presenter->CallMouseDown(x, y); }

void GameView::Event_MouseDrag(int x, int y) {
  if (presenter) presenter->CallMouseDrag(x, y);
}

void GameView::Event_MouseUp(int x, int y) {
  if (presenter) presenter->CallMouseUp(x, y);
}

void GameView::Event_MouseMove(int x, int y) {
  if (presenter) presenter->CallMouseMove(x, y);
}
