#pragma once

#include <QAccessibleWidget>
#include <map>
#include <string>
#include <vector>

#include "platform/AccessibleNode.h"

namespace platform {

class CanvasWidget;

// A canvas as assistive technology reads it. Its children are the parts
// the canvas describes (Event_Describe), each a CanvasPartAccessible made
// when a reader first asks for it, placed where it is painted; and, once
// something has been said, a notification part that holds the message, the
// root's last child. Qt makes it, through the factory installed here, when
// anything asks for the canvas's interface; it describes nothing until a
// reader asks.
class CanvasAccessible : public QAccessibleWidget {
 public:
  explicit CanvasAccessible(CanvasWidget* canvas);
  ~CanvasAccessible() override;
  CanvasAccessible(const CanvasAccessible&) = delete;
  CanvasAccessible& operator=(const CanvasAccessible&) = delete;

  // Lets Qt make one for every canvas; installing it again does nothing.
  static void InstallFactory();

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // Describes the canvas again and tells the readers what changed: names,
  // descriptions, parts enabled or not, parts gone and parts new.
  void Refresh();
  // Says the message: a notification part holding it takes the place of
  // the last one and shows, which screen readers speak at once.
  void Announce(const std::string& message);

  // What the parts read. A path is the keys from the root, joined by "/";
  // the root's own path is empty.
  const AccessibleNode* Node(const std::string& path) const;
  // The interface of a part, made when first asked for; nullptr when the
  // canvas describes no such part.
  QAccessibleInterface* Part(const std::string& path) const;
  QRect ScreenRect(const Canvas::Rect& rect) const;
  CanvasWidget* Canvas() const;

  static std::string ChildPath(const std::string& parent, const std::string& key);
  static std::string ParentPath(const std::string& path);

 private:
  using NodeIndex = std::map<std::string, const AccessibleNode*>;

  void DescribeOnce() const;
  AccessibleNode Notification() const;
  std::string NotificationPath() const;
  static void Flatten(const AccessibleNode& node, const std::string& path, NodeIndex& index);
  void Reindex();
  // What the readers must hear about the move from the old description to next.
  struct Change {
    std::string path;
    QAccessible::Event type;
  };
  std::vector<Change> Changes(const NodeIndex& next) const;
  void DropPart(const std::string& path);
  static void Send(QAccessibleInterface* iface, QAccessible::Event type);

  bool described = false;
  AccessibleNode root;
  NodeIndex nodes;
  mutable std::map<std::string, QAccessible::Id> parts;
  std::string message;
  int messages = 0;
};

}  // namespace platform
