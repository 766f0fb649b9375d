/*
 * Merges the wishes of GnomeSettings, KdeGlobals and PortalSettings into one value with operator|.
 * Each source calls Check when it changes, and Check calls the owner's callback only when the
 * merged value differs from the last one seen.
 */
#include "platform/DesktopSettings.h"

#include "platform/GnomeSettings.h"
#include "platform/KdeGlobals.h"
#include "platform/PortalSettings.h"

namespace platform {

DesktopSettings::DesktopSettings(std::function<void()> changed, const Places& places)
    : changed(std::move(changed)),
      gnome(std::make_unique<GnomeSettings>([this] { Check(); }, places.schemaFolder)),
      kde(std::make_unique<KdeGlobals>([this] { Check(); }, places.configFolder)),
      portal(std::make_unique<PortalSettings>([this] { Check(); }, places.busAddress)) {
  // The starting value, so the first Check compares against what held at construction.
  last = Wishes();
}

DesktopSettings::~DesktopSettings() = default;

DesktopWishes DesktopSettings::Wishes() const { return Gnome() | Kde() | Portal(); }

DesktopWishes DesktopSettings::Gnome() const { return gnome ? gnome->Wishes() : DesktopWishes{}; }

DesktopWishes DesktopSettings::Kde() const { return kde ? kde->Wishes() : DesktopWishes{}; }

DesktopWishes DesktopSettings::Portal() const { return portal ? portal->Wishes() : DesktopWishes{}; }

// A source reports its own changes; the owner hears only those of the whole.
void DesktopSettings::Check() {
  const DesktopWishes now = Wishes();
  if (now == last) return;
  last = now;
  if (changed) changed();
}

}  // namespace platform
