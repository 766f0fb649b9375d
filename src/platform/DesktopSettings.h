#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/DesktopWishes.h"

namespace platform {

class GnomeSettings;
class KdeGlobals;
class PortalSettings;

// What the desktop asks for comfort and access, from the three places a
// Linux desktop keeps it: GNOME's settings, KDE's kdeglobals and the
// desktop portal. A wish of any of them holds: one that asks for reduced
// motion reduces it, whatever the others say, since the desktop that does
// not ask may only not know. Reading never waits on another process, and
// a missing schema, file, bus or portal is no wish. Changes while the
// program runs are reported on the event thread.
class DesktopSettings {
 public:
  // Where to look; each empty field means the desktop's own place.
  struct Places {
    std::string busAddress;    // the bus with the portal: the session bus
    std::string configFolder;  // the folder of kdeglobals: $XDG_CONFIG_HOME or ~/.config
    std::string schemaFolder;  // GNOME's compiled schemas: those installed
  };

  // changed is called whenever Wishes() changes.
  explicit DesktopSettings(std::function<void()> changed, const Places& places = {});
  ~DesktopSettings();
  DesktopSettings(const DesktopSettings&) = delete;
  DesktopSettings& operator=(const DesktopSettings&) = delete;

  // The wishes of all three together.
  DesktopWishes Wishes() const;
  // Each one's own.
  DesktopWishes Gnome() const;
  DesktopWishes Kde() const;
  DesktopWishes Portal() const;

 private:
  void Check();

  std::function<void()> changed;
  DesktopWishes last;
  std::unique_ptr<GnomeSettings> gnome;
  std::unique_ptr<KdeGlobals> kde;
  std::unique_ptr<PortalSettings> portal;
};

}  // namespace platform
