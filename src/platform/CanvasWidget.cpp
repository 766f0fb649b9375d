#include "platform/CanvasWidget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "platform/CanvasAccessible.h"
#include "platform/Graphics.h"
#include "platform/PainterSurface.h"

namespace platform {
namespace {

// Keys that carry no text, as the control character that stands for them.
struct KeyCode {
  int key;
  char code;
};
constexpr KeyCode ControlCodes[] = {
    {Qt::Key_Escape, 27}, {Qt::Key_Left, 28}, {Qt::Key_Right, 29}, {Qt::Key_Up, 30},      {Qt::Key_Down, 31},
    {Qt::Key_Home, 1},    {Qt::Key_End, 4},   {Qt::Key_PageUp, 11}, {Qt::Key_PageDown, 12},
};
// Any other key without text (function keys and the like).
constexpr char OtherKeyCode = 16;

constexpr int Modifiers[] = {
    Qt::Key_Shift,      Qt::Key_Control, Qt::Key_Meta,    Qt::Key_Alt,     Qt::Key_AltGr,   Qt::Key_CapsLock,
    Qt::Key_NumLock,    Qt::Key_ScrollLock, Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_Hyper_L, Qt::Key_Hyper_R,
    Qt::Key_Mode_switch, Qt::Key_unknown,
};

// A key as a one-character string; a modifier pressed alone is no key.
std::string keyText(const QKeyEvent& event) {
  const int key = event.key();
  for (const KeyCode& c : ControlCodes)
    if (c.key == key) return std::string(1, c.code);
  const std::string text = event.text().toStdString();
  if (!text.empty() || std::ranges::find(Modifiers, key) != std::end(Modifiers)) return text;
  return std::string(1, OtherKeyCode);
}

}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
  CanvasAccessible::InstallFactory();
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(false);
}

void CanvasWidget::Refresh() {
  pending = rect();
  update();
}

void CanvasWidget::RefreshRect(int x, int y, int w, int h) {
  const QRect rect(x, y, w, h);
  pending += rect;
  update(rect);
}

void CanvasWidget::UpdateNow() {
  if (pending.isEmpty()) return;
  const QRegion region = pending;
  pending = QRegion();
  repaint(region);
}

void CanvasWidget::PaintFrame(int x, int y, int w, int h, const std::function<void(Graphics&)>& draw) {
  frame = &draw;
  repaint(x, y, w, h);
  frame = nullptr;
}

// The frame is drawn clipped to the changed parts, and only they are
// written to the window.
void CanvasWidget::PaintFrameParts(int x, int y, int w, int h, const std::vector<Rect>& changed,
                                   const std::function<void(Graphics&)>& draw) {
  QRegion parts;
  for (const Rect& r : changed) parts += QRect(r.x, r.y, r.width, r.height);
  parts &= QRect(x, y, w, h);
  if (parts.isEmpty()) return;
  frame = &draw;
  repaint(parts);
  frame = nullptr;
}

// A paint at a new size lays the parts out anew: their places are read again.
void CanvasWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (frame) return PainterSurface::Paint(painter, size(), *frame);
  pending -= event->region();
  PainterSurface::Paint(painter, size(), [this](Graphics& g) { Paint(g); });
  if (describedSize != size() && QAccessible::isActive()) AccessibleChanged();
}

bool CanvasWidget::AccessibilityActive() const { return QAccessible::isActive(); }

// The canvas's interface is made here, when a reader listens and has not
// asked for it yet.
void CanvasWidget::AccessibleChanged() {
  if (!QAccessible::isActive()) return;
  if (auto* canvas = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(this))) canvas->Refresh();
}

void CanvasWidget::Announce(const std::string& message) {
  if (message.empty() || !QAccessible::isActive()) return;
  if (pendingAnnouncement.empty())
    QMetaObject::invokeMethod(this, [this] { SayPending(); }, Qt::QueuedConnection);
  else
    pendingAnnouncement += ' ';
  pendingAnnouncement += message;
}

void CanvasWidget::SayPending() {
  const std::string message = std::move(pendingAnnouncement);
  pendingAnnouncement.clear();
  if (!QAccessible::isActive()) return;
  if (auto* canvas = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(this)))
    canvas->Announce(message);
}

void CanvasWidget::PressAccessiblePart(const std::string& path) {
  QMetaObject::invokeMethod(this, [this, path] { Event_AccessiblePress(path); }, Qt::QueuedConnection);
}

// Qt repaints the whole canvas at a new size; until then it is pending.
void CanvasWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  pending = rect();
}

void CanvasWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (opened) return;
  opened = true;
  setFocus();
  Event_Open();
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
  const std::string key = keyText(*event);
  if (key.empty()) return QWidget::keyPressEvent(event);
  Event_KeyDown(key);
  event->accept();
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  tracking = Event_MouseDown(p.x(), p.y());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (tracking && (event->buttons() & Qt::LeftButton))
    Event_MouseDrag(p.x(), p.y());
  else
    Event_MouseMove(p.x(), p.y());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !tracking) return;
  tracking = false;
  const QPoint p = event->position().toPoint();
  Event_MouseUp(p.x(), p.y());
}

}  // namespace platform
