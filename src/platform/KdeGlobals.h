#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/DesktopWishes.h"

namespace platform {

// KDE's wish for motion: AnimationDurationFactor in the group [KDE] of
// kdeglobals in the user's configuration folder, where 0 means no
// animations. The file is watched, also when it is replaced by a new one
// or appears later; a missing file or value is no wish.
class KdeGlobals {
 public:
  // folder: where kdeglobals lies; empty, $XDG_CONFIG_HOME or ~/.config.
  KdeGlobals(std::function<void()> changed, const std::string& folder);
  ~KdeGlobals();
  KdeGlobals(const KdeGlobals&) = delete;
  KdeGlobals& operator=(const KdeGlobals&) = delete;

  DesktopWishes Wishes() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace platform
