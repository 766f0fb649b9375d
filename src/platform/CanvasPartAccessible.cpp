/*
 * Accessible parts of a canvas that hold only the canvas and a path: each answer is read afresh
 * from the owning CanvasAccessible's node for that path, so a part follows every new description
 * and turns invalid once its path is gone. Parent, children and screen rects all come back through
 * the owner by path, and a button's press is handed to the canvas, which carries it out later.
 */
#include "platform/CanvasPartAccessible.h"

#include <QWidget>

#include "platform/CanvasAccessible.h"
#include "platform/CanvasCellAccessible.h"
#include "platform/CanvasTableAccessible.h"
#include "platform/CanvasWidget.h"

namespace platform {
namespace {

QAccessible::Role QtRole(AccessibleNode::Role role) {
  using R = AccessibleNode::Role;
  switch (role) {
    case R::Group: return QAccessible::Grouping;
    case R::Button: return QAccessible::Button;
    case R::Text: return QAccessible::StaticText;
    case R::Heading: return QAccessible::Heading;
    case R::Paragraph: return QAccessible::Paragraph;
    case R::Table: return QAccessible::Table;
    case R::Cell: return QAccessible::Cell;
    case R::List: return QAccessible::List;
    case R::ListItem: return QAccessible::ListItem;
    case R::Notification: return QAccessible::Notification;
  }
  // Reached only for a value outside the cases above.
  return QAccessible::NoRole;
}

}  // namespace

// The class is chosen once, by the role the node has when the part is first asked for.
QAccessibleInterface* CanvasPartAccessible::Make(CanvasWidget* canvas, const std::string& path,
                                                  AccessibleNode::Role role) {
  if (role == AccessibleNode::Role::Table) return new CanvasTableAccessible(canvas, path);
  if (role == AccessibleNode::Role::Cell) return new CanvasCellAccessible(canvas, path);
  return new CanvasPartAccessible(canvas, path);
}

CanvasPartAccessible::CanvasPartAccessible(CanvasWidget* canvas, std::string path)
    : canvas(canvas), path(std::move(path)) {}

CanvasAccessible* CanvasPartAccessible::Owner() const {
  if (!canvas) return nullptr;
  // Looked up through Qt on each call rather than held; null once the canvas widget is destroyed,
  // since canvas is a QPointer.
  return dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(canvas));
}

const AccessibleNode* CanvasPartAccessible::Node() const {
  const CanvasAccessible* owner = Owner();
  return owner ? owner->Node(path) : nullptr;
}

bool CanvasPartAccessible::isValid() const { return Node() != nullptr; }

QWindow* CanvasPartAccessible::window() const {
  const QWidget* top = canvas ? canvas->window() : nullptr;
  // Null while the canvas's top-level widget has no native window.
  return top ? top->windowHandle() : nullptr;
}

QAccessibleInterface* CanvasPartAccessible::parent() const {
  const CanvasAccessible* owner = Owner();
  // A root child's parent path is empty, which Part answers with the canvas interface itself.
  return owner ? owner->Part(CanvasAccessible::ParentPath(path)) : nullptr;
}

QAccessibleInterface* CanvasPartAccessible::ChildAt(int index) const {
  const AccessibleNode* node = Node();
  if (!node || index < 0 || index >= static_cast<int>(node->children.size())) return nullptr;
  // Owner() needs no check here: a node was found, so the owner exists.
  return Owner()->Part(CanvasAccessible::ChildPath(path, node->children[size_t(index)].key));
}

QAccessibleInterface* CanvasPartAccessible::child(int index) const { return ChildAt(index); }

int CanvasPartAccessible::childCount() const {
  const AccessibleNode* node = Node();
  return node ? static_cast<int>(node->children.size()) : 0;
}

int CanvasPartAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i)
    if (ChildAt(i) == child) return i;
  return -1;
}

QAccessibleInterface* CanvasPartAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i)
    if (QAccessibleInterface* part = ChildAt(i); part && part->rect().contains(x, y)) return part;
  return nullptr;
}

QString CanvasPartAccessible::text(QAccessible::Text t) const {
  const AccessibleNode* node = Node();
  if (!node) return {};
  switch (t) {
    case QAccessible::Name: return QString::fromStdString(node->name);
    case QAccessible::Description: return QString::fromStdString(node->description);
    case QAccessible::Accelerator: return QString::fromStdString(node->shortcut);
    default: return {};
  }
}

QRect CanvasPartAccessible::rect() const {
  const AccessibleNode* node = Node();
  return node ? Owner()->ScreenRect(node->rect) : QRect();
}

QAccessible::Role CanvasPartAccessible::role() const {
  const AccessibleNode* node = Node();
  return node ? QtRole(node->role) : QAccessible::NoRole;
}

// A part not painted now (a row below the window's edge) is off the screen.
QAccessible::State CanvasPartAccessible::state() const {
  QAccessible::State state;
  const AccessibleNode* node = Node();
  // A gone part reports only invisible.
  if (!node) {
    state.invisible = true;
    return state;
  }
  // A zero-sized described rect maps to an empty screen rect, so such a part is offscreen.
  state.offscreen = rect().isEmpty();
  state.disabled = !node->enabled;
  return state;
}

void* CanvasPartAccessible::interface_cast(QAccessible::InterfaceType type) {
  // Only buttons offer the action interface; tables and cells check for their own interface before
  // falling back here.
  if (type == QAccessible::ActionInterface && Pressable()) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

bool CanvasPartAccessible::Pressable() const {
  const AccessibleNode* node = Node();
  return node && node->role == AccessibleNode::Role::Button;
}

QStringList CanvasPartAccessible::actionNames() const {
  return Pressable() ? QStringList{pressAction()} : QStringList{};
}

void CanvasPartAccessible::doAction(const QString& actionName) {
  const AccessibleNode* node = Node();
  // A disabled button ignores the press; Pressable has already checked that node is not null
  // before enabled is read.
  if (actionName == pressAction() && Pressable() && node->enabled) canvas->PressAccessiblePart(path);
}

QStringList CanvasPartAccessible::keyBindingsForAction(const QString& actionName) const {
  const AccessibleNode* node = Node();
  // The node's shortcut, when it has one, is the binding for Press.
  if (actionName != pressAction() || !node || node->shortcut.empty()) return {};
  return {QString::fromStdString(node->shortcut)};
}

}  // namespace platform
