#pragma once

#include "platform/CanvasPartAccessible.h"

namespace platform {

// A cell of a table a canvas paints, one row and one column wide, with no
// headers; it is never selected.
class CanvasCellAccessible : public CanvasPartAccessible, public QAccessibleTableCellInterface {
 public:
  using CanvasPartAccessible::CanvasPartAccessible;

  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override;
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }
};

}  // namespace platform
