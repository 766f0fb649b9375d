#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Graphics;

// What the game needs of the drawing-canvas control that shows it. The Qt
// widget that hosts the game implements it; tests use a fake.
class Canvas {
 public:
  virtual ~Canvas() = default;

  struct Rect {
    int x, y, width, height;
    bool operator==(const Rect&) const = default;
  };

  // Size in logical pixels, and device pixels per logical pixel.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual double DevicePixelRatio() const = 0;

  // Schedules a repaint of the whole canvas.
  virtual void Refresh() = 0;
  // Schedules a repaint of a rectangle, its background erased first.
  virtual void RefreshRect(int x, int y, int width, int height) = 0;
  // Carries out the pending repaints at once.
  virtual void UpdateNow() = 0;

  // The canvas's own paint routine, run on any surface of its size (an
  // off-screen capture, say).
  virtual void Paint(Graphics& g) = 0;
  // Shows one transition frame at once: frame draws onto the canvas's own
  // surface, and only the given rectangle changes on screen.
  virtual void PaintFrame(int x, int y, int width, int height, const std::function<void(Graphics&)>& frame) = 0;
  // The same, for a frame that differs from the one shown before only in
  // the listed parts of the rectangle: only they reach the window.
  virtual void PaintFrameParts(int x, int y, int width, int height, const std::vector<Rect>& /*changed*/,
                               const std::function<void(Graphics&)>& frame) {
    PaintFrame(x, y, width, height, frame);
  }

  // Whether assistive technology (a screen reader) reads the canvas now.
  // Without it the canvas describes nothing and says nothing.
  virtual bool AccessibilityActive() const { return false; }
  // What the canvas shows changed: assistive technology reads it anew.
  virtual void AccessibleChanged() {}
  // Says a message without moving the focus; messages given one after the
  // other, before the program waits for input again, are said as one.
  virtual void Announce(const std::string& /*message*/) {}
};

}  // namespace platform
