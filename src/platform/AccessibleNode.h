#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

// One part of what a canvas paints, as assistive technology (a screen
// reader) reads it: a button, a line of text, a table and its cells. The
// canvas's owner describes the whole tree afresh whenever it is asked.
struct AccessibleNode {
  enum class Role { Group, Button, Text, Heading, Paragraph, Table, Cell, List, ListItem, Notification };

  // Tells the part from its siblings, and stays the same while the part
  // stays: a part whose key is gone is gone.
  std::string key;
  Role role = Role::Group;
  std::string name;
  std::string description;
  // The key that does what a press of the part does ("I", "Ctrl+N").
  std::string shortcut;
  // Where it is painted, in canvas pixels; empty when it is not painted.
  Canvas::Rect rect{0, 0, 0, 0};
  bool enabled = true;
  // A cell's place in its table, counted from 0.
  int row = 0;
  int column = 0;
  // A table's children are its cells.
  std::vector<AccessibleNode> children;
};

}  // namespace platform
