#pragma once

namespace platform {

// What a desktop asks of the programs on it for comfort and access: motion
// reduced to the least, and high contrast. False is no wish.
struct DesktopWishes {
  bool reduceMotion = false;
  bool highContrast = false;

  bool operator==(const DesktopWishes&) const = default;
  // The wishes of two sources together: a wish of either holds.
  DesktopWishes operator|(const DesktopWishes& other) const {
    return {reduceMotion || other.reduceMotion, highContrast || other.highContrast};
  }
};

}  // namespace platform
