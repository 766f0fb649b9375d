#!/usr/bin/env bash
# End to end on a 1920 x 1200 Xvfb with openbox or with no window manager,
# the normal window as a desktop user meets it:
# - it carries the application's icon at the sizes the icon tool makes;
# - moved and resized, then closed with its close box, it stores its
#   bounds, and comes back at exactly those bounds at the next two launches
#   (no drift by a title bar's height);
# - another window taking the keyboard pauses the countdown;
# - resized to 32000 x 32000 it grows no larger than the screen and still
#   answers the keyboard (an X client may resize any window; a window
#   manager passes the game's largest size on).
# Usage: wm_window.sh PROGRAM PREFS_TOOL openbox|none
set -u
here=$(dirname "$0")
source "$here/wm_common.sh" "$@"

stored_bounds() { QT_QPA_PLATFORM=offscreen "$prefs_tool" show | sed -n 's/^WindowBounds main //p'; }
at() { [ "$(geometry "$1")" = "$2" ]; }
launch() {
  "$pemola" >"$work/pemola.log" 2>&1 &
  pid=$!
  win=$(game_window) || fail "$1: no game window"
}
# Share of the window's pixels in a strong colour (the board's pieces and
# the selector row), in percent; the pause screen has none.
colourful() {
  import -window "$1" "$work/win.png" 2>/dev/null || return 1
  convert "$work/win.png" -colorspace HSL -channel G -separate +channel -threshold 50% \
    -format '%[fx:round(mean*100)]' info:
}
paused() { [ "$(colourful "$1")" = 0 ]; }
shows_board() { [ "$(colourful "$1")" -gt 0 ]; }
left_below() { local g=($(geometry "$1")); [ ${#g[@]} = 4 ] && [ "${g[0]}" -lt "$2" ]; }
left_at_least() { local g=($(geometry "$1")); [ ${#g[@]} = 4 ] && [ "${g[0]}" -ge "$2" ]; }
# The window has a size other than WIDTHxHEIGHT, and no larger than the screen.
within_screen_resized() {
  local g
  g=($(geometry "$1"))
  [ ${#g[@]} = 4 ] && [ "${g[2]}x${g[3]}" != "$2" ] && [ "${g[2]}" -le 1920 ] && [ "${g[3]}" -le 1200 ]
}

QT_QPA_PLATFORM=offscreen "$prefs_tool" windowed 3 >/dev/null || fail "no preferences"
launch "first launch"

# The icon, at each size up to 128 px: Qt puts no larger one on an X window.
sizes=$(xprop -id "$win" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*).*/\1/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "16 32 48 64 128 " ] || fail "icon sizes: '$sizes'"

# Moving, resizing and the close box.
xdotool windowmove "$win" 300 200 windowsize "$win" 640 480
within 10 sh -c "[ \"\$(xwininfo -id $win | grep -c -e 'Width: 640' -e 'Height: 480')\" = 2 ]" ||
  fail "the window was not resized: $(geometry "$win")"
bounds=$(geometry "$win")
python3 "$here/close_box.py" "$win" || fail "the close box message was not sent"
alive_until_exit $pid 20
[ "$status" = 0 ] || fail "close box: status $status"
[ "$(stored_bounds)" = "$bounds" ] || fail "close box stored '$(stored_bounds)', the window was at '$bounds'"
for run in second third; do
  launch "$run launch"
  within 10 at "$win" "$bounds" || fail "$run launch: at '$(geometry "$win")', stored '$bounds'"
  python3 "$here/close_box.py" "$win"
  alive_until_exit $pid 20
  [ "$status" = 0 ] || fail "$run launch: close box: status $status"
  [ "$(stored_bounds)" = "$bounds" ] || fail "$run launch: stored '$(stored_bounds)', was '$bounds'"
done
echo "bounds kept over three launches: $bounds"

# Another window takes the keyboard during the countdown.
QT_QPA_PLATFORM=offscreen "$prefs_tool" windowed 3 >/dev/null
launch "pause"
# The game's first look at the screens (3 s after the launch) keeps every
# window on a screen; it would shrink a window resized before it, too. The
# window is moved out past the left edge and is back once the look is over.
# (When the look came before the move, nothing brings the window back; then
# it is over too.)
xdotool windowmove "$win" -300 200
within 10 left_below "$win" 0 || fail "the window could not be moved"
within 20 left_at_least "$win" 0 || xdotool windowmove "$win" 0 200
within 10 left_at_least "$win" 0 || fail "the window could not be moved back"
focus_on "$win" || fail "the game window did not take the keyboard"
within 20 shows_board "$win" || fail "no board on the screen"
# Only a running countdown pauses: each attempt starts a fresh one (R), and
# on a machine so busy that the other window comes after its five seconds
# are over, the board is blanked out instead and the attempt is made again.
for attempt in 1 2 3 4 5; do
  press "$win" r
  within 20 shows_board "$win" || fail "no board after a reload"
  xmessage -name other -geometry 200x100+1500+900 "another window" &
  other=$!
  othwin=$(window_named other) || fail "the other window did not appear"
  focus_on "$othwin" || fail "the other window did not take the keyboard"
  within 20 paused "$win" && break
  echo "attempt $attempt: not paused ($(colourful "$win")% in colour)"
  kill $other
  wait $other 2>/dev/null
  other=
  [ "$attempt" = 5 ] && fail "the countdown was not paused in five attempts"
done
kill $other
echo "paused when another window took the keyboard"

# The largest size a window may ask for.
before=$(geometry "$win" | awk '{ print $3 "x" $4 }')
xdotool windowsize "$win" 32000 32000
within 30 within_screen_resized "$win" "$before" ||
  fail "resized to 32000 x 32000, the window stays at $(geometry "$win")"
press "$win" ctrl+q
alive_until_exit $pid 30
[ "$status" = 0 ] || fail "after the resize, Ctrl+Q: status $status"
echo "PASS"
