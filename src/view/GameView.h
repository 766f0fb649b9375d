#pragma once

#include <memory>

#include "platform/CanvasWidget.h"

class GamePresenter;

// The control that shows the game and hands paint, key and pointer events
// to its presenter. It holds no game logic. The presenter may go before the
// view (the game is forgotten while a window still closes): the view then
// draws nothing and passes nothing on.
class GameView : public platform::CanvasWidget {
 public:
  explicit GameView(std::weak_ptr<GamePresenter> presenter, QWidget* parent = nullptr);
  // A view that goes away is no longer the presenter's to draw into.
  ~GameView() override;

  void Paint(platform::Graphics& g) override;

 protected:
  void Event_Open() override;
  void Event_KeyDown(const std::string& key) override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  void Event_MouseMove(int x, int y) override;
  platform::AccessibleNode Event_Describe() override;
  void Event_AccessiblePress(const std::string& path) override;

 private:
  std::weak_ptr<GamePresenter> presenter;
};
