#!/usr/bin/env bash
# End to end in a real X server with no window manager, in the normal and in
# the fullscreen window: a saved game at level 25 is lost on purpose, the
# name dialog opens, a typed name is added with Return, the highscore screen
# shows the new row on its dark band in pale green, and after Ctrl+Q the
# stored table holds the name at the level the game ended on.
# Usage: highscore_session.sh PEMOLA PEMOLA_PREFS
set -u
pemola=$1
prefs_tool=$2
source "$(dirname "$0")/xvfb_common.sh"
start_level=25

# Pixels of the screen in exactly this colour.
count_colour() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:round(mean*w*h)]' info:
}
# The selector row, along the bottom fifth of the window, is dimmed during
# the countdown and lit during the blankout and once a game is lost.
selector() { window_part "$win" 4 5; }
selector_lit() { [ "$(selector)" = lit ]; }
dialog_shown() { dialog=$(viewable_named Highscore | head -1); [ -n "$dialog" ]; }
# After an answer: the dialog (lost), or the next level's countdown.
outcome=
answered() {
  if dialog_shown; then outcome=lost; elif [ "$(selector)" = dim ]; then outcome=right; else return 1; fi
}

for mode in windowed fullscreen; do
  rm -f "$prefs"
  "$prefs_tool" "$mode" $((start_level - 1)) >/dev/null || fail "$mode: no preferences written"
  "$pemola" >"$work/pemola.log" 2>&1 &
  pid=$!
  win=$(game_window "$mode") || fail "$mode: no game window"
  wait_until window_part_lit "$win" 1 5 || fail "$mode: nothing drawn"
  xdotool windowfocus --sync "$win"

  # Three shapes are in play: "1" is wrong two times in three. A right answer
  # leads to the next level. Each countdown is left to run out: Space would
  # race with its end, and a Space in the blankout deals a new board.
  level=$start_level
  dialog=
  for _ in $(seq 30); do
    wait_until selector_lit || fail "$mode: no blankout at level $level"
    xdotool key 1
    wait_until answered || fail "$mode: neither a new level nor the dialog after an answer"
    [ "$outcome" = lost ] && break
    level=$((level + 1))
  done
  [ "$outcome" = lost ] || fail "$mode: no name dialog after 30 answers"
  kill -0 $pid 2>/dev/null || fail "$mode: the program ended: $(tail -3 "$work/pemola.log")"

  name="Tess $mode"
  xdotool windowfocus --sync "$dialog"
  # The field starts with a suggested name, selected; typing replaces it.
  xdotool type --delay 20 "$name"
  xdotool key Return
  wait_until eval '! dialog_shown' || fail "$mode: the dialog stayed open after Return"
  wait_until eval '[ "$(count_colour "rgb(214,255,211)")" -gt 20 ]' ||
    fail "$mode: no pale green row on the highscore screen"
  band=$(count_colour 'rgb(32,32,32)')
  [ "$band" -gt 1000 ] || fail "$mode: no dark band under the new row ($band pixels)"

  win=$(game_window "$mode") || fail "$mode: no game window after the dialog"
  xdotool windowfocus --sync "$win" key ctrl+q
  wait_for_exit $pid
  [ "$status" = 0 ] || fail "$mode: Ctrl+Q: status $status"
  stored=$("$prefs_tool" show | grep "^Score $name|") || fail "$mode: '$name' is not in the stored table"
  [ "$(echo "$stored" | cut -d'|' -f2)" = "$level" ] || fail "$mode: stored '$stored', expected level $level"
  [ "$(echo "$stored" | cut -d'|' -f3)" -gt 0 ] || fail "$mode: stored '$stored', without a date"
  echo "$mode: lost at level $level, stored '$stored'"
done
echo "PASS"
