// The desktop's wishes for motion and contrast, read from the real things:
// kdeglobals files, GNOME's settings through GSettings (its keyfile
// backend, changed by the gsettings tool in another process) and a portal
// on a D-Bus session bus of the test's own.
#include "platform/DesktopSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/DesktopSession.h"

using desktop_session::Gsettings;
using desktop_session::PortalStandIn;
using desktop_session::PrivateSessionBus;
using desktop_session::WaitUntil;
using desktop_session::WriteWhole;
using platform::DesktopSettings;
using platform::DesktopWishes;

namespace {

constexpr DesktopWishes None{false, false};
constexpr DesktopWishes Reduce{true, false};
constexpr DesktopWishes Contrast{false, true};

void PrintWishes(const DesktopWishes& w, std::ostream* os) {
  *os << "{reduceMotion " << w.reduceMotion << ", highContrast " << w.highContrast << "}";
}

// Each test has a configuration folder, a GSettings keyfile and (when it
// asks) a bus of its own; GNOME's schemas are the installed ones unless a
// test names others.
class DesktopSettingsTest : public testing::Test {
 protected:
  DesktopSettingsTest() {
    // GLib takes the backend once per process, at the first settings made.
    setenv("GSETTINGS_BACKEND", "keyfile", 1);
    places.configFolder = config.path().toStdString();
    places.busAddress = "unix:path=" + config.path().toStdString() + "/no-bus-here";
  }
  // GNOME's keys back at their defaults, as this process sees them: its
  // backend hears of a change another process made only through the event
  // loop, and a test before this one may have changed them.
  void SetUp() override {
    for (const char* key : {"org.gnome.desktop.interface enable-animations",
                            "org.gnome.desktop.a11y.interface high-contrast"})
      Gsettings(QString("reset %1").arg(key).split(' '));
    const DesktopSettings probe(nullptr, places);
    ASSERT_TRUE(WaitUntil([&] { return probe.Gnome() == None; }));
  }

  void Start() {
    settings = std::make_unique<DesktopSettings>([this] { ++changes; }, places);
  }
  QString Kdeglobals() const { return config.filePath("kdeglobals"); }

  QTemporaryDir config;
  DesktopSettings::Places places;
  std::unique_ptr<DesktopSettings> settings;
  int changes = 0;
};

}  // namespace

namespace platform {
void PrintTo(const DesktopWishes& w, std::ostream* os) { PrintWishes(w, os); }
}  // namespace platform

TEST_F(DesktopSettingsTest, KdeglobalsAsksForNoMotionWithAFactorOfZero) {
  struct Case {
    const char* what;
    std::string file;
    bool reduce;
  };
  const Case cases[] = {
      {"factor 0", "[KDE]\nAnimationDurationFactor=0\n", true},
      {"factor 0.0", "[KDE]\nAnimationDurationFactor=0.0\n", true},
      {"factor 0.5", "[KDE]\nAnimationDurationFactor=0.5\n", false},
      {"factor 1", "[KDE]\nAnimationDurationFactor=1\n", false},
      {"not a number", "[KDE]\nAnimationDurationFactor=none\n", false},
      {"another group", "[General]\nAnimationDurationFactor=0\n", false},
      {"no factor", "[KDE]\nSingleClick=false\n", false},
      {"spaces, a comment and Windows line ends", "# factor\r\n[KDE]\r\n  AnimationDurationFactor = 0 \r\n", true},
      {"locked by the administrator", "[KDE][$i]\nAnimationDurationFactor[$i]=0\n", true},
      {"a later group of the same key", "[KDE]\nAnimationDurationFactor=0\n[KDE][Other]\nAnimationDurationFactor=1\n",
       true},
      {"the last of two", "[KDE]\nAnimationDurationFactor=0\nAnimationDurationFactor=1\n", false},
      {"beyond the first megabyte", "[KDE]\n#" + std::string(1 << 20, ' ') + "\nAnimationDurationFactor=0\n", false},
      {"a whole Plasma file",
       "[$Version]\nupdate_info=filepicker.upd:filepicker-remove-old-previews-entry\n\n"
       "[Colors:Header][Inactive]\nBackgroundNormal=227,229,231\n\n[General]\nColorScheme=BreezeLight\n"
       "Name[$e]=Breeze\n\n[KDE]\nAnimationDurationFactor=0\nLookAndFeelPackage=org.kde.breeze.desktop\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteWhole(Kdeglobals(), c.file);
    Start();
    EXPECT_EQ(settings->Kde(), (DesktopWishes{c.reduce, false}));
    EXPECT_EQ(settings->Wishes().reduceMotion, c.reduce);
  }
  QFile::remove(Kdeglobals());
  Start();
  EXPECT_EQ(settings->Kde(), None);
}

// KDE writes a new file and renames it over the old one; the file may also
// appear only later, or go.
TEST_F(DesktopSettingsTest, KdeglobalsIsFollowedWhileTheProgramRuns) {
  Start();
  EXPECT_EQ(settings->Wishes(), None);
  WriteWhole(Kdeglobals(), "[KDE]\nAnimationDurationFactor=0\n");
  ASSERT_TRUE(WaitUntil([&] { return settings->Wishes() == Reduce; })) << "a new file";
  EXPECT_EQ(changes, 1);
  WriteWhole(Kdeglobals(), "[KDE]\nAnimationDurationFactor=1\n");
  ASSERT_TRUE(WaitUntil([&] { return settings->Wishes() == None; })) << "replaced, of the same size";
  WriteWhole(Kdeglobals(), "[KDE]\nAnimationDurationFactor=0\n");
  ASSERT_TRUE(WaitUntil([&] { return settings->Wishes() == Reduce; })) << "replaced again";
  QFile::remove(Kdeglobals());
  ASSERT_TRUE(WaitUntil([&] { return settings->Wishes() == None; })) << "removed";
  EXPECT_EQ(changes, 4);
}

TEST_F(DesktopSettingsTest, GnomeSettingsAreReadAndFollowed) {
  Gsettings({"set", "org.gnome.desktop.interface", "enable-animations", "false"});
  Start();
  ASSERT_TRUE(WaitUntil([&] { return settings->Gnome() == Reduce; })) << "set before the start";
  changes = 0;

  Gsettings({"set", "org.gnome.desktop.interface", "enable-animations", "true"});
  ASSERT_TRUE(WaitUntil([&] { return settings->Wishes() == None; }));
  Gsettings({"set", "org.gnome.desktop.a11y.interface", "high-contrast", "true"});
  ASSERT_TRUE(WaitUntil([&] { return settings->Wishes() == Contrast; }));
  Gsettings({"set", "org.gnome.desktop.interface", "enable-animations", "false"});
  ASSERT_TRUE(WaitUntil([&] { return settings->Wishes() == (DesktopWishes{true, true}); }));
  EXPECT_EQ(settings->Gnome(), (DesktopWishes{true, true}));
  EXPECT_EQ(changes, 3);
}

// GSettings aborts the program when asked for a schema or key it does not
// have; without them GNOME has no wish.
TEST_F(DesktopSettingsTest, MissingGnomeSchemasOrKeysAreNoWish) {
  Gsettings({"set", "org.gnome.desktop.interface", "enable-animations", "false"});
  QTemporaryDir schemas;
  places.schemaFolder = schemas.path().toStdString();
  Start();
  EXPECT_EQ(settings->Gnome(), None) << "no compiled schemas at all";

  // The interface schema without the key, and no accessibility schema.
  QFile xml(schemas.filePath("org.gnome.desktop.interface.gschema.xml"));
  ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
  xml.write("<schemalist><schema id='org.gnome.desktop.interface' path='/org/gnome/desktop/interface/'>"
            "<key name='clock-format' type='s'><default>'24h'</default></key>"
            "<key name='high-contrast' type='s'><default>'yes'</default></key>"
            "</schema></schemalist>");
  xml.close();
  QProcess compile;
  compile.start("glib-compile-schemas", {schemas.path()});
  ASSERT_TRUE(compile.waitForFinished(desktop_session::BoundMs));
  ASSERT_EQ(compile.exitCode(), 0) << compile.readAllStandardError().toStdString();
  Start();
  EXPECT_EQ(settings->Gnome(), None) << "a schema without the keys";
}

// The stand-in serves its first value from its start: what the program
// makes of the portal's answers and signals it makes itself, with nothing
// of the test's own sent before.
TEST_F(DesktopSettingsTest, ThePortalIsAskedAndFollowed) {
  PrivateSessionBus bus;
  PortalStandIn portal(bus.address, {"--set", "reduced-motion=1"});
  places.busAddress = bus.address;
  Start();
  ASSERT_TRUE(WaitUntil([&] { return settings->Portal() == Reduce; })) << "set before the start";

  portal.Set("contrast", 1);
  ASSERT_TRUE(WaitUntil([&] { return settings->Wishes() == (DesktopWishes{true, true}); }));
  portal.Set("reduced-motion", 0);
  ASSERT_TRUE(WaitUntil([&] { return settings->Wishes() == Contrast; }));
  portal.Set("contrast", 0);
  ASSERT_TRUE(WaitUntil([&] { return settings->Wishes() == None; }));
  EXPECT_EQ(changes, 4);
}

// Version 1 of the interface has no ReadOne, and Read sends the value in
// a variant of its own; a portal without the key has no wish.
TEST_F(DesktopSettingsTest, AnOlderPortalIsAskedWithRead) {
  PrivateSessionBus bus;
  PortalStandIn portal(bus.address, {"--version", "1"});
  portal.Set("contrast", 1);
  places.busAddress = bus.address;
  Start();
  ASSERT_TRUE(WaitUntil([&] { return settings->Portal() == Contrast; }));
  // Both keys asked for with Read once ReadOne was refused.
  ASSERT_TRUE(WaitUntil([&] { return portal.Reads() == 2; }));
  EXPECT_EQ(settings->Portal(), Contrast) << "reduced-motion is not served";
}

// Starting never waits for the portal: the answers arrive afterwards, and
// a portal that starts later, or ends, is noticed.
TEST_F(DesktopSettingsTest, ThePortalIsNeverWaitedFor) {
  PrivateSessionBus bus;
  places.busAddress = bus.address;
  {
    PortalStandIn held(bus.address, {"--hold"});
    held.Set("reduced-motion", 1);
    Start();
    EXPECT_EQ(settings->Portal(), None) << "the answer is still held";
    ASSERT_TRUE(WaitUntil([&] { return held.Reads() == 2; }));
    held.Release();
    ASSERT_TRUE(WaitUntil([&] { return settings->Portal() == Reduce; })) << "the held answer";
    held.Quit();
    ASSERT_TRUE(WaitUntil([&] { return settings->Portal() == None; })) << "the portal ended";
  }
  PortalStandIn later(bus.address);
  later.Set("contrast", 1);
  ASSERT_TRUE(WaitUntil([&] { return settings->Portal() == Contrast; })) << "a portal started later";
}

TEST_F(DesktopSettingsTest, NoBusIsNoWish) {
  WriteWhole(Kdeglobals(), "[KDE]\nAnimationDurationFactor=0\n");
  Start();
  EXPECT_EQ(settings->Portal(), None);
  EXPECT_EQ(settings->Wishes(), Reduce) << "the other sources still count";
}

// A wish of any source holds, whatever the others say; the owner hears
// each change of the whole once.
TEST_F(DesktopSettingsTest, AWishOfAnySourceHolds) {
  PrivateSessionBus bus;
  PortalStandIn portal(bus.address);
  places.busAddress = bus.address;
  Gsettings({"set", "org.gnome.desktop.interface", "enable-animations", "true"});
  WriteWhole(Kdeglobals(), "[KDE]\nAnimationDurationFactor=0\n");
  Start();
  EXPECT_EQ(settings->Wishes(), Reduce) << "KDE alone, GNOME animating";

  portal.Set("reduced-motion", 1);
  ASSERT_TRUE(WaitUntil([&] { return settings->Portal() == Reduce; }));
  WriteWhole(Kdeglobals(), "[KDE]\nAnimationDurationFactor=1\n");
  ASSERT_TRUE(WaitUntil([&] { return settings->Kde() == None; }));
  EXPECT_EQ(settings->Wishes(), Reduce) << "the portal alone";
  EXPECT_EQ(changes, 0) << "the whole never changed";

  portal.Set("reduced-motion", 0);
  ASSERT_TRUE(WaitUntil([&] { return settings->Wishes() == None; }));
  Gsettings({"set", "org.gnome.desktop.interface", "enable-animations", "false"});
  ASSERT_TRUE(WaitUntil([&] { return settings->Wishes() == Reduce; })) << "GNOME alone";
  EXPECT_EQ(changes, 2);
}
