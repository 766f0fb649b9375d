#!/usr/bin/env python3
"""A stand-in for the desktop portal's settings on a private bus, for the
tests: Debian 12's portal does not serve org.freedesktop.appearance's
reduced-motion. It owns org.freedesktop.portal.Desktop on the bus in
DBUS_SESSION_BUS_ADDRESS and serves org.freedesktop.portal.Settings as the
portal does: ReadOne (from version 2 of the interface), Read (its value in
a variant of its own), the error NotFound for a key it lacks, and the
signal SettingChanged.

The tests steer it through com.larkfen.PemolaTest.PortalStandIn on the
same object: Set(namespace, key, value) stores a value and signals it,
Forget(namespace, key) drops one, Reads() counts the reads asked for, and
Release() answers the reads held back under --hold.

Usage: portal_stand_in.py [--version 1|2] [--hold] [--set KEY=NUMBER ...]
--set serves org.freedesktop.appearance's KEY as that uint32 from the
start. Prints "ready" once it owns its name.
"""
import argparse
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

SERVICE = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SETTINGS = "org.freedesktop.portal.Settings"
CONTROL = "com.larkfen.PemolaTest.PortalStandIn"


class Portal(dbus.service.Object):
    def __init__(self, bus, version, hold):
        super().__init__(bus, PATH)
        self.version = version
        self.held = [] if hold else None
        self.values = {}
        self.reads = 0

    def answer(self, space, key, wrap, reply, error):
        self.reads += 1

        def now():
            if (space, key) not in self.values:
                error(dbus.exceptions.DBusException("no such key", name="org.freedesktop.portal.Error.NotFound"))
            else:
                reply(wrap(self.values[(space, key)]))

        if self.held is None:
            now()
        else:
            self.held.append(now)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v", async_callbacks=("reply", "error"))
    def ReadOne(self, space, key, reply, error):
        if self.version < 2:
            error(dbus.exceptions.DBusException("no ReadOne", name="org.freedesktop.DBus.Error.UnknownMethod"))
            return
        self.answer(space, key, lambda v: v, reply, error)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v", async_callbacks=("reply", "error"))
    def Read(self, space, key, reply, error):
        # The value as a variant inside the variant that is returned.
        self.answer(space, key, lambda v: v.__class__(v, variant_level=2), reply, error)

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, space, key, value):
        pass

    @dbus.service.method(CONTROL, in_signature="ssv")
    def Set(self, space, key, value):
        self.values[(space, key)] = value
        self.SettingChanged(space, key, value)

    @dbus.service.method(CONTROL, in_signature="ss")
    def Forget(self, space, key):
        self.values.pop((space, key), None)

    @dbus.service.method(CONTROL, out_signature="u")
    def Reads(self):
        return self.reads

    @dbus.service.method(CONTROL)
    def Release(self):
        held, self.held = self.held or [], None
        for answer in held:
            answer()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", type=int, default=2)
    parser.add_argument("--hold", action="store_true")
    parser.add_argument("--set", action="append", default=[])
    args = parser.parse_args()
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus, args.version, args.hold)
    for setting in args.set:
        key, value = setting.split("=")
        portal.values[("org.freedesktop.appearance", key)] = dbus.UInt32(int(value))
    name = dbus.service.BusName(SERVICE, bus, do_not_queue=True)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del portal, name


if __name__ == "__main__":
    sys.exit(main())
