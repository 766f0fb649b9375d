/*
 * Forwards each canvas event to the presenter, locking the weak pointer on every call. When the
 * presenter is gone, Paint draws nothing, a mouse press reports false, Describe returns an empty
 * node and the other events do nothing. Opening the view attaches it to the presenter, and
 * destroying it detaches it.
 */
#include "view/GameView.h"

#include "view/GamePresenter.h"

GameView::GameView(std::weak_ptr<GamePresenter> presenter, QWidget* parent)
    : CanvasWidget(parent), presenter(std::move(presenter)) {}

GameView::~GameView() {
  if (const auto p = presenter.lock()) p->Detach(this);
}

void GameView::Paint(platform::Graphics& g) {
  if (const auto p = presenter.lock()) p->Paint(g);
}

void GameView::Event_Open() {
  if (const auto p = presenter.lock()) p->Attach(this);
}

void GameView::Event_KeyDown(const std::string& key) {
  if (const auto p = presenter.lock()) p->KeyDown(key);
}

bool GameView::Event_MouseDown(int x, int y) {
  const auto p = presenter.lock();
  // False when the presenter is gone; otherwise whatever the presenter reports for the press.
  return p && p->CallMouseDown(x, y);
}

void GameView::Event_MouseDrag(int x, int y) {
  if (const auto p = presenter.lock()) p->CallMouseDrag(x, y);
}

void GameView::Event_MouseUp(int x, int y) {
  if (const auto p = presenter.lock()) p->CallMouseUp(x, y);
}

void GameView::Event_MouseMove(int x, int y) {
  if (const auto p = presenter.lock()) p->CallMouseMove(x, y);
}

platform::AccessibleNode GameView::Event_Describe() {
  const auto p = presenter.lock();
  return p ? p->Describe() : platform::AccessibleNode{};
}

void GameView::Event_AccessiblePress(const std::string& path) {
  if (const auto p = presenter.lock()) p->AccessiblePress(path);
}
