#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/DesktopWishes.h"

namespace platform {

// The desktop portal's wishes: reduced-motion and contrast in the
// namespace org.freedesktop.appearance of org.freedesktop.portal.Settings,
// each 1 for the wish. They are asked for without waiting (the answers
// come through the event loop, or nothing after a few seconds), again
// whenever the portal starts, and followed through its SettingChanged
// signal. No bus, no portal or a portal without the keys is no wish.
class PortalSettings {
 public:
  // busAddress: the bus to find the portal on; empty, the session bus.
  PortalSettings(std::function<void()> changed, const std::string& busAddress);
  ~PortalSettings();
  PortalSettings(const PortalSettings&) = delete;
  PortalSettings& operator=(const PortalSettings&) = delete;

  DesktopWishes Wishes() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener;
};

}  // namespace platform
