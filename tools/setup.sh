#!/usr/bin/env bash
# Installs the Debian packages Pemola needs to build, test and run.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  g++ cmake make pkg-config ccache
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins qt6-wayland weston
  # the sounds' decoder, and the encoder of the tests' sound files
  libmpg123-dev libmp3lame-dev
  # the history of play: Qt SQL's SQLite driver; the sqlite3 shell holds a
  # lock in the history's tests; time measures the export's memory
  libqt6sql6-sqlite sqlite3 time
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-comfortaa fonts-dejavu-core fontconfig
  xvfb xauth xdotool x11-utils imagemagick python3 libx11-6 libsm6 libice6
  desktop-file-utils appstream dpkg-dev debootstrap
  lame
  linux-perf  # profiling the drawing benchmarks (docs/performance.md)
  # tests/stress_loop.sh keeps the cores busy with it
  stress-ng
  # a private sound server and its recorder, for the sound test
  pulseaudio pulseaudio-utils
  # X from Python, for tools/measure/input_wait.sh
  python3-xlib
  # a real window manager and RandR monitors for the window-manager end-to-end tests
  openbox x11-xserver-utils
  # a FUSE filesystem without unnamed files, for the killed-save test
  bindfs
  # a private session bus with the accessibility bus, and a reader of it in
  # Python, for the screen-reader test
  dbus dbus-daemon at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0
  # the desktop's wishes for motion and contrast: GSettings (GLib's GIO) and
  # GNOME's schemas, the dconf store GNOME keeps them in, and the portal
  # stand-in's Python bindings, for the tests
  libglib2.0-dev libglib2.0-bin gsettings-desktop-schemas dconf-gsettings-backend dconf-service
  python3-dbus
  # the translations: Qt's Linguist tools build them, Qt's own translate the
  # standard dialog buttons; Noto draws the scripts the game's fonts lack
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-core fonts-noto-cjk
  # pictures as arrays, for tools/measure/contrast.py
  python3-pil python3-numpy
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
# sudo clears the environment, so the frontend is given on its command line:
# no question may wait for an answer that never comes.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: installing packages needs root or sudo, and sudo is not installed" >&2; exit 1; }
  as_root=(sudo "${as_root[@]}")
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
