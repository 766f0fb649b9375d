#!/usr/bin/env bash
# End to end in a real X server with no window manager: the built program
# starts with a temporary home, draws its header and board, takes keys,
# quits with Ctrl+Q and, once more, on SIGTERM; both times with status 0
# and the preferences written.
set -u
pemola=$1
source "$(dirname "$0")/xvfb_common.sh"

"$pemola" &
pid=$!
# Fullscreen on a first start: header across the top, pieces on the board.
win=$(game_window fullscreen) || fail "no fullscreen window appeared"
wait_until lit 512,3 || fail "no header bar at the top ($(pixel 512 3))"
wait_until lit "${board_points[@]}" || fail "the board shows nothing"

# The keys go in once the window has the focus, and the program takes them
# in order: the blankout, pause and resume, the about screen, the highscore
# screen, back to the game, and out of fullscreen.
xdotool windowfocus --sync "$win"
for key in space p p i h Escape Escape; do
  xdotool key "$key"
  kill -0 $pid 2>/dev/null || fail "the program ended after key $key"
done
win=$(game_window windowed) || fail "no normal window after leaving fullscreen"
kill -0 $pid 2>/dev/null || fail "the program ended after leaving fullscreen"
xdotool windowfocus --sync "$win" key ctrl+q
wait_for_exit $pid
[ "$status" = 0 ] || fail "Ctrl+Q: status $status"
[ -s "$prefs" ] || fail "Ctrl+Q: no preferences written"
grep -q "WindowBounds" "$prefs" || fail "Ctrl+Q: preferences lack the window bounds"
rm -f "$prefs"

"$pemola" &
pid=$!
game_window fullscreen >/dev/null || fail "no window on the second start"
wait_until lit 512,3 || fail "nothing drawn on the second start"
kill -TERM $pid
wait_for_exit $pid
[ "$status" = 0 ] || fail "SIGTERM: status $status"
[ -s "$prefs" ] || fail "SIGTERM: no preferences written"
echo "PASS"
