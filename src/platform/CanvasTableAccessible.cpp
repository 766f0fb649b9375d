/*
 * A table part that finds its cells among its direct children by the row and column each node
 * carries, and takes its size from the largest of those indexes.
 */
#include "platform/CanvasTableAccessible.h"

#include <algorithm>

namespace platform {

void* CanvasTableAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return CanvasPartAccessible::interface_cast(type);
}

QAccessibleInterface* CanvasTableAccessible::cellAt(int row, int column) const {
  const AccessibleNode* node = Node();
  if (!node) return nullptr;
  for (size_t i = 0; i < node->children.size(); ++i)
    if (node->children[i].row == row && node->children[i].column == column) return ChildAt(static_cast<int>(i));
  return nullptr;
}

int CanvasTableAccessible::columnCount() const {
  const AccessibleNode* node = Node();
  int count = 0;
  if (node)
    for (const AccessibleNode& cell : node->children) count = std::max(count, cell.column + 1);
  return count;
}

int CanvasTableAccessible::rowCount() const {
  const AccessibleNode* node = Node();
  int count = 0;
  if (node)
    for (const AccessibleNode& cell : node->children) count = std::max(count, cell.row + 1);
  return count;
}

}  // namespace platform
