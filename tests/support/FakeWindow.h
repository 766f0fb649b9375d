#pragma once

// A window with bounds and nothing on screen, for tests of the placement
// memory, the quit steps and what follows a game window's menu bar. Its
// close, its menu bar and whether it is fullscreen can be set to what a
// test needs.
#include <cstdint>
#include <functional>

#include "platform/Screens.h"
#include "platform/Window.h"

class FakeWindow : public platform::Window {
 public:
  FakeWindow(int32_t l = 0, int32_t t = 0, int32_t w = 600, int32_t h = 400) : left(l), top(t), width(w), height(h) {}
  int32_t Left() const override { return left; }
  int32_t Top() const override { return top; }
  int32_t Width() const override { return width; }
  int32_t Height() const override { return height; }
  void SetLeft(int32_t v) override { left = v; }
  void SetTop(int32_t v) override { top = v; }
  void SetWidth(int32_t v) override { width = v; }
  void SetHeight(int32_t v) override { height = v; }
  int32_t MinWidth() const override { return 200; }
  int32_t MinHeight() const override { return 300; }
  int32_t MaxWidth() const override { return 32000; }
  int32_t MaxHeight() const override { return 32000; }
  void Close() override {
    if (onClose) onClose();
  }
  bool MenuBarVisible() const override { return menuBarVisible; }
  bool Fullscreen() const override { return fullscreen; }
  platform::Rect Bounds() const { return {left, top, width, height}; }

  int32_t left, top, width, height;
  std::function<void()> onClose;
  bool menuBarVisible = true;
  bool fullscreen = false;
};
