#!/usr/bin/env bash
# End to end on a 1920 x 1200 Xvfb with openbox or with no window manager:
# the name dialog after a qualifying game lost in a normal window of
# 200 x 300 at the top left corner. It must be a dialog to the window
# manager, transient for and modal to the game window, 486 x 142, centred
# on that window and kept on the screen; its close box acts as Skip, and the
# game window then has the keyboard again: Ctrl+Q typed at once quits.
# Usage: wm_dialog.sh PROGRAM PREFS_TOOL openbox|none
set -u
here=$(dirname "$0")
source "$here/wm_common.sh" "$@"

dialog_shown() { dialog=$(xdotool search --onlyvisible --name '^Highscore$' 2>/dev/null | head -1); [ -n "$dialog" ]; }
# The frame extents a window manager gives the window: "left right top bottom".
extents() {
  local e
  e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  echo "${e:-0 0 0 0}"
}

QT_QPA_PLATFORM=offscreen "$prefs_tool" windowed 24 "main 0 22 200 300" >/dev/null || fail "no preferences"
table=$(QT_QPA_PLATFORM=offscreen "$prefs_tool" show | grep '^Score ')
"$pemola" >"$work/pemola.log" 2>&1 &
pid=$!
win=$(game_window) || fail "no game window"

# Three shapes are in play at level 25: "1" is wrong two times in three. A
# right answer deals the next board, and the next round begins. On a busy
# machine the dialog of a wrong answer may come after the wait for it: the
# modal dialog then keeps the keyboard from the game window, and ends the
# rounds.
dialog=
for _ in $(seq 40); do
  if ! focus_on "$win"; then
    dialog_shown && break
    fail "window $win did not take the keyboard"
  fi
  xdotool key space 1
  within 3 dialog_shown && break
done
dialog_shown || fail "no name dialog after 40 answers"

xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' ||
  fail "not a dialog: $(xprop -id "$dialog" _NET_WM_WINDOW_TYPE)"
transient=$(xprop -id "$dialog" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
[ "$((transient))" = "$win" ] || fail "transient for '$transient', not the game window $win"
xprop -id "$dialog" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "not modal: $(xprop -id "$dialog" _NET_WM_STATE)"

d=($(geometry "$dialog"))
g=($(geometry "$win"))
e=($(extents "$dialog"))
[ "${d[2]}x${d[3]}" = 486x142 ] || fail "the dialog is ${d[2]} x ${d[3]}"
[ $((d[0] - e[0])) -ge 0 ] && [ $((d[1] - e[2])) -ge 0 ] && [ $((d[0] + d[2] + e[1])) -le 1920 ] &&
  [ $((d[1] + d[3] + e[3])) -le 1200 ] || fail "the dialog at ${d[*]} (frame ${e[*]}) is not wholly on the screen"
middle=$((g[1] + g[3] / 2 - d[1] - d[3] / 2))
[ "${middle#-}" -le 1 ] || fail "the dialog at ${d[*]} is not centred on the game window at ${g[*]}"
echo "dialog: ${d[*]}, game window: ${g[*]}"

python3 "$here/close_box.py" "$dialog" || fail "the close box message was not sent"
within 10 sh -c "! xdotool search --onlyvisible --name '^Highscore\$'" || fail "the close box left the dialog open"
within 10 has_focus "$win" || fail "the keyboard went to $(xdotool getwindowfocus), not the game window $win"
xdotool key ctrl+q
alive_until_exit $pid 20
[ "$status" = 0 ] || fail "Ctrl+Q after the dialog: status $status"
[ "$(QT_QPA_PLATFORM=offscreen "$prefs_tool" show | grep '^Score ')" = "$table" ] || fail "Skip changed the table"
echo "PASS"
