#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/DesktopWishes.h"

namespace platform {

// GNOME's settings for motion and contrast, read through GSettings:
// org.gnome.desktop.interface enable-animations (off reduces motion) and
// org.gnome.desktop.a11y.interface high-contrast. A schema or key that is
// not installed is no wish, and is never asked for (GSettings would abort
// the program). Changes arrive through GLib's main loop, which Qt's event
// loop runs.
class GnomeSettings {
 public:
  // schemaFolder: the compiled schemas to look in; empty, the installed ones.
  GnomeSettings(std::function<void()> changed, const std::string& schemaFolder);
  ~GnomeSettings();
  GnomeSettings(const GnomeSettings&) = delete;
  GnomeSettings& operator=(const GnomeSettings&) = delete;

  DesktopWishes Wishes() const;

 private:
  struct Watch;
  // Reads every key; true when the wishes changed.
  bool Read();
  static void OnChanged(void* settings, char* key, void* self);

  std::function<void()> changed;
  std::vector<Watch> watches;
  DesktopWishes wishes;
};

}  // namespace platform
