#!/usr/bin/env bash
# End to end on a 1920 x 1200 Xvfb split into RandR monitors, with openbox
# or with no window manager: a screen that goes away takes no window with
# it. The first monitor is the right half; the left half is a second one,
# added and removed. The normal window and then the fullscreen window stand
# on the left monitor when it is removed; each must come back onto the
# right one.
#
# The game looks at the screens every 3 s. Before each removal the test
# waits for a look that saw the left monitor: the window is first moved out
# past the left edge, mostly onto no monitor, and then the monitor is
# added; only the game's look at the new monitor brings the window wholly
# onto it (a window manager keeps no more than a part of a window on screen).
# Usage: wm_screens.sh PROGRAM PREFS_TOOL openbox|none
set -u
here=$(dirname "$0")
source "$here/wm_common.sh" "$@"

# The window lies wholly within left..right (x) of the 1200-pixel height.
inside() {
  local g
  g=($(geometry "$1"))
  [ ${#g[@]} = 4 ] && [ "${g[0]}" -ge "$2" ] && [ $((g[0] + g[2])) -le "$3" ] && [ "${g[1]}" -ge 0 ] &&
    [ $((g[1] + g[3])) -le 1200 ]
}
covers() { [ "$(geometry "$1")" = "$2" ]; }
moved_from() { [ "$(geometry "$1")" != "$2" ]; }
add_left() { xrandr --setmonitor L 960/254x1200/317+0+0 none >/dev/null; }
remove_left() { xrandr --delmonitor L >/dev/null; }
# Moves the window out past the left edge, adds the left monitor and waits
# for the game to bring the window wholly onto it.
bring_onto_left() {
  local before
  before=$(geometry "$1")
  xdotool windowmove "$1" -100 150
  within 10 moved_from "$1" "$before" ||
    fail "$2: the window could not be moved"
  add_left
  within 20 inside "$1" 0 960 || fail "$2: the game did not bring the window onto the added monitor: $(geometry "$1")"
}

xrandr --setmonitor '*R' 960/254x1200/317+960+0 screen >/dev/null || fail "no RandR monitors"
QT_QPA_PLATFORM=offscreen "$prefs_tool" windowed 3 "main 1100 150 600 400" >/dev/null || fail "no preferences"
"$pemola" >"$work/pemola.log" 2>&1 &
pid=$!
win=$(game_window) || fail "no game window"
within 10 inside "$win" 960 1920 || fail "the normal window is not on the right monitor: $(geometry "$win")"

bring_onto_left "$win" "normal window"
remove_left
within 20 inside "$win" 960 1920 || fail "normal window: stranded after its monitor went away: $(geometry "$win")"
echo "normal window: back at $(geometry "$win")"

bring_onto_left "$win" "normal window, again"
press "$win" ctrl+f
full=
for _ in $(seq 100); do
  full=$(xdotool search --onlyvisible --name '^Pemola$' 2>/dev/null | grep -vx "$win" | head -1)
  [ -n "$full" ] && covers "$full" "0 0 960 1200" && break
  sleep 0.1
done
covers "$full" "0 0 960 1200" || fail "fullscreen: does not cover the left monitor: $(geometry "$full")"
remove_left
within 20 covers "$full" "960 0 960 1200" || fail "fullscreen: stranded after its monitor went away: $(geometry "$full")"
echo "fullscreen window: covers $(geometry "$full")"

press "$full" ctrl+q
alive_until_exit $pid 20
[ "$status" = 0 ] || fail "Ctrl+Q: status $status: $(tail -3 "$work/pemola.log")"
echo "PASS"
