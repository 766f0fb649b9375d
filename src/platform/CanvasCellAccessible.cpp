/*
 * Table-cell view of a canvas part: row and column come from the part's current node, or -1 once
 * it is gone, and every other interface falls back to CanvasPartAccessible.
 */
#include "platform/CanvasCellAccessible.h"

namespace platform {

void* CanvasCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
  return CanvasPartAccessible::interface_cast(type);
}

int CanvasCellAccessible::columnIndex() const {
  const AccessibleNode* node = Node();
  return node ? node->column : -1;
}

int CanvasCellAccessible::rowIndex() const {
  const AccessibleNode* node = Node();
  return node ? node->row : -1;
}

}  // namespace platform
