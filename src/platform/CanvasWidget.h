#pragma once

#include <QRegion>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/AccessibleNode.h"
#include "platform/Canvas.h"

namespace platform {

class CanvasAccessible;

// The drawing-canvas control: a widget that accepts the keyboard focus and
// hands its events on as the Event_ operations below, with keys as
// one-character strings and positions in logical pixels.
class CanvasWidget : public QWidget, public Canvas {
 public:
  explicit CanvasWidget(QWidget* parent = nullptr);

  int Width() const override { return width(); }
  int Height() const override { return height(); }
  double DevicePixelRatio() const override { return devicePixelRatioF(); }
  void Refresh() override;
  void RefreshRect(int x, int y, int width, int height) override;
  void UpdateNow() override;
  void PaintFrame(int x, int y, int width, int height, const std::function<void(Graphics&)>& frame) override;
  void PaintFrameParts(int x, int y, int width, int height, const std::vector<Rect>& changed,
                       const std::function<void(Graphics&)>& frame) override;

  // Assistive technology reads the canvas through Event_Describe, made
  // only while it listens; its presses reach Event_AccessiblePress.
  bool AccessibilityActive() const override;
  void AccessibleChanged() override;
  void Announce(const std::string& message) override;
  // A press of the part at that path (keys from the root, joined by "/"),
  // carried out once the event loop turns: the reader that asked for it is
  // answered first, whatever the press opens.
  void PressAccessiblePart(const std::string& path);

 protected:
  // When the control first shows.
  virtual void Event_Open() {}
  virtual void Event_KeyDown(const std::string& /*key*/) {}
  // True asks for the drag and release events of this press.
  virtual bool Event_MouseDown(int /*x*/, int /*y*/) { return false; }
  virtual void Event_MouseDrag(int /*x*/, int /*y*/) {}
  virtual void Event_MouseUp(int /*x*/, int /*y*/) {}
  virtual void Event_MouseMove(int /*x*/, int /*y*/) {}
  // What the canvas shows now, as assistive technology reads it: the root
  // names the screen, its children are the parts painted.
  virtual AccessibleNode Event_Describe() { return {}; }
  virtual void Event_AccessiblePress(const std::string& /*path*/) {}

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  friend class CanvasAccessible;
  void SayPending();

  bool opened = false;
  bool tracking = false;
  QRegion pending;  // asked for and not painted yet
  const std::function<void(Graphics&)>* frame = nullptr;
  // Messages to say together, and the size the parts were last described at.
  std::string pendingAnnouncement;
  QSize describedSize;
};

}  // namespace platform
