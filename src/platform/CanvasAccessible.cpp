/*
 * Presents a CanvasWidget to Qt accessibility as a tree of parts built from the canvas's own
 * description. Refresh asks Event_Describe for a new tree, flattens it into an index from path to
 * node, tells readers what differs from the last tree, then keeps it as root with nodes pointing
 * into it. Part interfaces are made by path only when first asked for, registered with Qt and kept
 * in parts until their path leaves the description or this interface is destroyed. Announce swaps
 * only the notification, the root's last child, in the kept tree.
 */
#include "platform/CanvasAccessible.h"

#include <algorithm>

#include "platform/CanvasPartAccessible.h"
#include "platform/CanvasWidget.h"

namespace platform {
namespace {

// The notification parts' keys: a new key for every message, so that a
// reader meets each as a new part and reads it afresh.
constexpr const char* NotificationKey = "said ";

// Qt offers each object it needs an interface for to the installed factories; returning nullptr
// for anything that is not a CanvasWidget leaves that object to the others.
QAccessibleInterface* MakeForCanvas(const QString& /*className*/, QObject* object) {
  auto* canvas = dynamic_cast<CanvasWidget*>(object);
  return canvas ? new CanvasAccessible(canvas) : nullptr;
}

// Counts the slashes in a path: "a" gives 0, "a/b/c" gives 2.
size_t Depth(const std::string& path) { return size_t(std::count(path.begin(), path.end(), '/')); }

}  // namespace

CanvasAccessible::CanvasAccessible(CanvasWidget* canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}

// The parts go with the canvas: none of them can be read without it.
CanvasAccessible::~CanvasAccessible() {
  for (const auto& [path, id] : parts) QAccessible::deleteAccessibleInterface(id);
}

void CanvasAccessible::InstallFactory() { QAccessible::installFactory(&MakeForCanvas); }

CanvasWidget* CanvasAccessible::Canvas() const { return static_cast<CanvasWidget*>(widget()); }

QString CanvasAccessible::text(QAccessible::Text t) const {
  DescribeOnce();
  if (t == QAccessible::Name) return QString::fromStdString(root.name);
  if (t == QAccessible::Description) return QString::fromStdString(root.description);
  return QAccessibleWidget::text(t);
}

int CanvasAccessible::childCount() const {
  DescribeOnce();
  return static_cast<int>(root.children.size());
}

QAccessibleInterface* CanvasAccessible::child(int index) const {
  DescribeOnce();
  if (index < 0 || index >= childCount()) return nullptr;
  return Part(root.children[size_t(index)].key);
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i)
    if (this->child(i) == child) return i;
  return -1;
}

// The notification covers the whole canvas and comes last: any other part
// at the point is taken first.
QAccessibleInterface* CanvasAccessible::childAt(int x, int y) const {
  DescribeOnce();
  // Only the root's direct children are tried, in order, against screen coordinates; a part with
  // no width or height has an empty rect and never matches.
  for (const AccessibleNode& node : root.children)
    if (ScreenRect(node.rect).contains(x, y)) return Part(node.key);
  return nullptr;
}

void CanvasAccessible::DescribeOnce() const {
  // Readers call const methods, so constness is cast away for the first description; Refresh sets
  // described, and later calls do nothing here.
  if (!described) const_cast<CanvasAccessible*>(this)->Refresh();
}

// A part gone is told (while it can still name its parent) and forgotten
// first; then the new description is taken and its changes are told.
void CanvasAccessible::Refresh() {
  CanvasWidget* canvas = Canvas();
  if (!canvas) return;
  AccessibleNode next = canvas->Event_Describe();
  canvas->describedSize = canvas->size();
  // Event_Describe knows nothing of the notification, so the current one is put back last under
  // the same key: its path stays, so it is neither dropped nor reported new.
  if (messages > 0) next.children.push_back(Notification());
  NodeIndex index;
  // The index points into next, so Changes runs before next is moved into root, and Reindex then
  // rebuilds nodes over root itself.
  Flatten(next, "", index);

  std::vector<std::string> gone;
  for (const auto& [path, id] : parts)
    if (!index.count(path)) gone.push_back(path);
  // Deepest first: with "a" and "a/b" both gone, "a/b" is dropped while "a" still has an interface
  // to be its parent.
  std::sort(gone.begin(), gone.end(), [](const auto& a, const auto& b) { return Depth(a) > Depth(b); });
  for (const std::string& path : gone) DropPart(path);

  // The first description reports nothing, since nothing was read before it.
  const std::vector<Change> changes = described ? Changes(index) : std::vector<Change>{};
  root = std::move(next);
  described = true;
  Reindex();
  for (const Change& change : changes) Send(Part(change.path), change.type);
}

// Names, descriptions and enabled states of what the readers have met, and
// the new children of the parts they have met.
std::vector<CanvasAccessible::Change> CanvasAccessible::Changes(const NodeIndex& next) const {
  std::vector<Change> changes;
  const auto compare = [&](const std::string& path) {
    const AccessibleNode& was = *nodes.at(path);
    const AccessibleNode& now = *next.at(path);
    if (was.name != now.name) changes.push_back({path, QAccessible::NameChanged});
    if (was.description != now.description) changes.push_back({path, QAccessible::DescriptionChanged});
    if (was.enabled != now.enabled) changes.push_back({path, QAccessible::StateChanged});
  };
  compare("");
  for (const auto& [path, id] : parts)
    if (next.count(path)) compare(path);
  for (const auto& [path, node] : next) {
    // A new path is reported only under the root or under a part already made: a new "list/item3"
    // under a made "list" is, but a child of a new part is left for the reader to find.
    if (path.empty() || nodes.count(path)) continue;
    const std::string parent = ParentPath(path);
    if (parent.empty() || parts.count(parent)) changes.push_back({path, QAccessible::ObjectCreated});
  }
  return changes;
}

void CanvasAccessible::Announce(const std::string& text) {
  DescribeOnce();
  // Uses the old key, since messages has not been counted up yet; readers holding the old
  // notification hear it destroyed.
  if (parts.count(NotificationPath())) DropPart(NotificationPath());
  // Refresh and Announce both keep the notification as the root's last child whenever messages is
  // above zero, so this removes it.
  if (messages > 0) root.children.pop_back();
  message = text;
  ++messages;
  root.children.push_back(Notification());
  // Pushing may move the children in memory, so nodes is rebuilt before the new part is looked up.
  Reindex();
  QAccessibleInterface* part = Part(NotificationPath());
  Send(part, QAccessible::ObjectCreated);
  Send(part, QAccessible::ObjectShow);
}

AccessibleNode CanvasAccessible::Notification() const {
  AccessibleNode node;
  node.key = NotificationKey + std::to_string(messages);
  node.role = AccessibleNode::Role::Notification;
  node.name = message;
  if (const CanvasWidget* canvas = Canvas()) node.rect = {0, 0, canvas->width(), canvas->height()};
  return node;
}

std::string CanvasAccessible::NotificationPath() const { return NotificationKey + std::to_string(messages); }

const AccessibleNode* CanvasAccessible::Node(const std::string& path) const {
  DescribeOnce();
  const auto it = nodes.find(path);
  return it == nodes.end() ? nullptr : it->second;
}

QAccessibleInterface* CanvasAccessible::Part(const std::string& path) const {
  if (path.empty()) return const_cast<CanvasAccessible*>(this);
  if (const auto it = parts.find(path); it != parts.end()) return QAccessible::accessibleInterface(it->second);
  const AccessibleNode* node = Node(path);
  if (!node) return nullptr;
  QAccessibleInterface* part = CanvasPartAccessible::Make(Canvas(), path, node->role);
  // The interface class follows the node's role when it is made; the id Qt returns is what
  // DropPart and the destructor give to deleteAccessibleInterface.
  parts[path] = QAccessible::registerAccessibleInterface(part);
  return part;
}

QRect CanvasAccessible::ScreenRect(const Canvas::Rect& rect) const {
  const CanvasWidget* canvas = Canvas();
  // A zero or negative width or height gives an empty QRect; otherwise the canvas-local corner is
  // mapped to screen coordinates.
  if (!canvas || rect.width <= 0 || rect.height <= 0) return {};
  return {canvas->mapToGlobal(QPoint(rect.x, rect.y)), QSize(rect.width, rect.height)};
}

std::string CanvasAccessible::ChildPath(const std::string& parent, const std::string& key) {
  return parent.empty() ? key : parent + "/" + key;
}

std::string CanvasAccessible::ParentPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  // With no slash the parent is the root: "a/b/c" gives "a/b", "a" gives the empty path.
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void CanvasAccessible::Flatten(const AccessibleNode& node, const std::string& path, NodeIndex& index) {
  index[path] = &node;
  for (const AccessibleNode& child : node.children) Flatten(child, ChildPath(path, child.key), index);
}

void CanvasAccessible::Reindex() {
  nodes.clear();
  Flatten(root, "", nodes);
}

void CanvasAccessible::DropPart(const std::string& path) {
  const auto it = parts.find(path);
  if (it == parts.end()) return;
  const QAccessible::Id id = it->second;
  Send(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
  parts.erase(path);
  QAccessible::deleteAccessibleInterface(id);
}

void CanvasAccessible::Send(QAccessibleInterface* iface, QAccessible::Event type) {
  if (!iface) return;
  if (type == QAccessible::StateChanged) {
    QAccessible::State changed;
    // Enabled is the only state Changes compares, so the event marks just disabled as changed.
    changed.disabled = true;
    QAccessibleStateChangeEvent event(iface, changed);
    return QAccessible::updateAccessibility(&event);
  }
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace platform
