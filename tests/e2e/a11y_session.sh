#!/usr/bin/env bash
# End to end as a screen reader meets the game: a private D-Bus session
# with at-spi2-core's accessibility bus, the real program under Xvfb with
# Qt's AT-SPI bridge switched on, and a reader (a11y_reader.py, pyatspi)
# that reads the tree through two levels, answers by the selector buttons'
# actions, hears every change said, and works the name dialog and the pause
# with the keyboard alone. Then Ctrl+Q ends the game with status 0.
# Skips, saying why, only when no D-Bus session or accessibility bus can
# run here.
# Usage: a11y_session.sh PEMOLA
set -u
pemola=$1
here=$(dirname "$0")
source "$here/xvfb_common.sh"
bus= launcher= pid=
trap 'kill $pid $launcher $bus $xvfb 2>/dev/null; rm -rf "$work"' EXIT

launcher_program=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher_program" ] || fail "$launcher_program is missing: tools/setup.sh installs at-spi2-core"
command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing: tools/setup.sh installs dbus"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing: tools/setup.sh installs python3-pyatspi"

# A session bus of the test's own: no desktop's bus is read or changed.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
bus=$!
if ! wait_until test -s "$work/bus"; then
  echo "SKIP: no D-Bus session bus starts here: $(tail -3 "$work/bus.log")"
  exit 77
fi
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
# The accessibility bus lives beside the session bus; the reader and the game
# find it through it.
"$launcher_program" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher=$!
a11y_bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
if ! wait_until a11y_bus; then
  echo "SKIP: the accessibility bus does not start here: $(tail -3 "$work/launcher.log")"
  exit 77
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$pemola" >"$work/pemola.log" 2>&1 &
pid=$!
win=$(game_window fullscreen) || fail "no game window: $(tail -3 "$work/pemola.log")"
/usr/bin/python3 "$here/a11y_reader.py" "$win" || fail "the reader: see above; the game said: $(tail -3 "$work/pemola.log")"
kill -0 $pid 2>/dev/null || fail "the program ended: $(tail -3 "$work/pemola.log")"

xdotool windowfocus --sync "$win" key ctrl+q
wait_for_exit $pid
[ "$status" = 0 ] || fail "Ctrl+Q: status $status"
echo "PASS"
