#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <string>

#include "platform/AccessibleNode.h"

namespace platform {

class CanvasAccessible;
class CanvasWidget;

// One part of a canvas as assistive technology reads it: it reads its
// name, place and state from the canvas's last description, by its path,
// and is pressed through the canvas. A part whose canvas or path is gone
// is no longer valid.
class CanvasPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The interface for a part of that role: tables and cells have their own.
  static QAccessibleInterface* Make(CanvasWidget* canvas, const std::string& path, AccessibleNode::Role role);

  CanvasPartAccessible(CanvasWidget* canvas, std::string path);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // A button's one action, "Press".
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 protected:
  CanvasAccessible* Owner() const;
  // The part as last described; nullptr once it is gone.
  const AccessibleNode* Node() const;
  QAccessibleInterface* ChildAt(int index) const;
  const std::string& Path() const { return path; }

 private:
  bool Pressable() const;

  QPointer<CanvasWidget> canvas;
  std::string path;
};

}  // namespace platform
