#include "platform/GnomeSettings.h"

#include <gio/gio.h>

namespace platform {
namespace {

// The keys read, and the value of each that makes its wish.
struct Key {
  const char* schema;
  const char* name;
  bool DesktopWishes::*wish;
  bool wishedWhen;
};
constexpr Key Keys[] = {
    {"org.gnome.desktop.interface", "enable-animations", &DesktopWishes::reduceMotion, false},
    {"org.gnome.desktop.a11y.interface", "high-contrast", &DesktopWishes::highContrast, true},
};

// The installed schemas, or those compiled in folder; null when there are none.
GSettingsSchemaSource* SchemaSource(const std::string& folder) {
  if (folder.empty()) {
    GSettingsSchemaSource* installed = g_settings_schema_source_get_default();
    return installed ? g_settings_schema_source_ref(installed) : nullptr;
  }
  GError* error = nullptr;
  GSettingsSchemaSource* own = g_settings_schema_source_new_from_directory(folder.c_str(), nullptr, TRUE, &error);
  if (error) g_error_free(error);
  return own;
}

// Settings for the key, or null when its schema lacks it or holds it as
// anything but a flag.
GSettings* SettingsFor(GSettingsSchemaSource* source, const Key& key) {
  GSettingsSchema* schema = g_settings_schema_source_lookup(source, key.schema, TRUE);
  if (!schema) return nullptr;
  GSettings* settings = nullptr;
  if (g_settings_schema_has_key(schema, key.name)) {
    GSettingsSchemaKey* k = g_settings_schema_get_key(schema, key.name);
    if (g_variant_type_equal(g_settings_schema_key_get_value_type(k), G_VARIANT_TYPE_BOOLEAN))
      settings = g_settings_new_full(schema, nullptr, nullptr);
    g_settings_schema_key_unref(k);
  }
  g_settings_schema_unref(schema);
  return settings;
}

}  // namespace

struct GnomeSettings::Watch {
  GSettings* settings;
  const Key* key;
  gulong handler;
};

GnomeSettings::GnomeSettings(std::function<void()> changed, const std::string& schemaFolder)
    : changed(std::move(changed)) {
  GSettingsSchemaSource* source = SchemaSource(schemaFolder);
  if (!source) return;
  for (const Key& key : Keys) {
    GSettings* settings = SettingsFor(source, key);
    if (!settings) continue;
    const std::string signal = std::string("changed::") + key.name;
    const gulong handler = g_signal_connect(settings, signal.c_str(), G_CALLBACK(&GnomeSettings::OnChanged), this);
    watches.push_back({settings, &key, handler});
  }
  g_settings_schema_source_unref(source);
  // GSettings reports a key's changes only once it has been read.
  Read();
}

GnomeSettings::~GnomeSettings() {
  for (const Watch& watch : watches) {
    g_signal_handler_disconnect(watch.settings, watch.handler);
    g_object_unref(watch.settings);
  }
}

DesktopWishes GnomeSettings::Wishes() const { return wishes; }

bool GnomeSettings::Read() {
  DesktopWishes now;
  for (const Watch& watch : watches)
    now.*(watch.key->wish) = bool(g_settings_get_boolean(watch.settings, watch.key->name)) == watch.key->wishedWhen;
  const bool differs = now != wishes;
  wishes = now;
  return differs;
}

void GnomeSettings::OnChanged(void* /*settings*/, char* /*key*/, void* self) {
  auto* own = static_cast<GnomeSettings*>(self);
  if (own->Read() && own->changed) own->changed();
}

}  // namespace platform
