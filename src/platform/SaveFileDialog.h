#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The desktop's own dialog that asks where to save a file, shown modally
// over the active window.
class SaveFileDialog {
 public:
  std::string Caption;
  // The file name offered, in the user's documents folder.
  std::string SuggestedName;
  // The kinds of file offered, as "CSV files (*.csv)".
  std::string Filter;

  // The path chosen, or nothing when the player cancels.
  std::optional<std::string> ShowModal() const;

  // Tests answer the dialog themselves; an empty handler restores the real one.
  static void SetHandler(std::function<std::optional<std::string>(const SaveFileDialog&)> handler);
};

}  // namespace platform
