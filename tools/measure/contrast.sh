#!/usr/bin/env bash
# Photographs the game fullscreen under Xvfb on screens of 600 x 400 and
# 1280 x 800 and measures the contrast of every text and shape it paints
# against what lies behind it (contrast.py says how). The screens: the
# countdown and the blankout with the selector's digits as before any
# number-key answer, after one and after two (no digits: what lies behind
# them), each of the five countdown marks, the pause screen, the about
# screen and the highscores, each from
# a preferences file written by tools/prefs (a game 24 levels on and a
# highscore table with dated results). Each photograph is taken once the
# screen has stood still below the header for half a second.
# With --high-contrast GNOME's high-contrast is set (GSettings' keyfile
# backend in the temporary home); --require fails unless every text
# reaches 7:1 and every shape 3:1; --keep FOLDER keeps the photographs.
# Usage: contrast.sh PROGRAM PREFS_TOOL [--high-contrast] [--require] [--keep FOLDER]
set -u
program=$1 prefs_tool=$2
shift 2
high= require= keep=
while [ $# -gt 0 ]; do
  case $1 in
    --high-contrast) high=1 ;;
    --require) require=--require ;;
    --keep) keep=$2; shift ;;
    *) echo "contrast.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
work=$(mktemp -d)
mkdir "$work/shots"
fail() { echo "contrast.sh: $*" >&2; exit 1; }

# No desktop of the caller's reaches the game: its own settings alone, no bus.
unset DBUS_SESSION_BUS_ADDRESS
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime GSETTINGS_BACKEND=keyfile
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
if [ -n "$high" ]; then
  gsettings set org.gnome.desktop.a11y.interface high-contrast true || fail "cannot set high-contrast"
fi

# A photograph once the keys just pressed have changed the screen and it
# stands still: each differs below the header from the one before.
last=
shoot() {
  local out=${2:-$work/shots/$1-$size.png}
  /usr/bin/python3 "$here/contrast.py" shoot "$work/fb/Xvfb_screen0" "$out" $last ||
    fail "$1 at $size: the screen never stood still"
  last=$out
}

# The game from fresh preferences with the keyboard hint given; sets pid.
launch() {
  QT_QPA_PLATFORM=offscreen "$prefs_tool" fullscreen 24 "" "$1" >/dev/null || fail "no preferences written"
  "$program" >"$work/pemola.log" 2>&1 &
  pid=$!
  # The fullscreen window once it is the only one: the normal window shows
  # first and closes after it.
  local win= w viewable
  for _ in $(seq 600); do
    viewable=()
    for w in $(xdotool search --name '^Pemola$' 2>/dev/null); do
      xwininfo -id "$w" 2>/dev/null | grep -q IsViewable && viewable+=("$w")
    done
    if [ ${#viewable[@]} = 1 ] && [ "$(xwininfo -id "${viewable[0]}" 2>/dev/null |
        awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')" = "$size" ]; then
      win=${viewable[0]}
      break
    fi
    sleep 0.1
  done
  [ -n "$win" ] || fail "no game window; the game wrote: $(cat "$work/pemola.log")"
  timeout 60 xdotool windowfocus --sync "$win" || fail "the game window at $size never took the keyboard"
  # The pointer on the black margin left of the selector, off every text.
  xdotool mousemove 5 $(( ${size#*x} * 9 / 10 ))
}

# Every wait is bounded: a minute for the game to end.
quit() {
  xdotool key ctrl+q
  local n
  for n in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"
    fail "the game at $size did not end on Ctrl+Q; it wrote: $(cat "$work/pemola.log")"
  fi
  wait "$pid" || fail "the game ended with status $?"
}

for size in 600x400 1280x800; do
  mkdir -p "$work/fb-$size"
  start_xvfb "$size" -fbdir "$work/fb-$size"
  ln -sfn "$work/fb-$size" "$work/fb"
  for hint in 0 1 2; do
    launch $hint
    # One key at a time, each photograph once that key has changed the
    # screen: a slow capture before a transition looks like a still screen.
    last=
    shoot "the first board" "$work/first.png"
    # A reload starts the countdown afresh, so it still runs at the photograph.
    xdotool key r
    shoot "countdown-h$hint"
    xdotool key space
    shoot "blankout-h$hint"
    if [ "$hint" = 2 ]; then
      # A reload during a countdown, so the selector stays dimmed until the blankout.
      xdotool key r
      shoot "a new countdown" "$work/settled.png"
      xdotool key r
      /usr/bin/python3 "$here/contrast.py" marks "$work/fb/Xvfb_screen0" "$work/shots/marks{}-$size.png" ||
        fail "the countdown marks at $size"
    fi
    if [ "$hint" = 0 ]; then
      xdotool key r
      shoot "a new countdown" "$work/settled.png"
      xdotool key p
      shoot paused
      xdotool key i
      shoot about
      xdotool key h
      shoot highscores
    fi
    quit
  done
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null
done

echo "$(date -u +%F), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)$([ -n "$high" ] && echo ', high contrast')"
/usr/bin/python3 "$here/contrast.py" measure "$work/shots" $require
status=$?
[ -n "$keep" ] && mkdir -p "$keep" && cp "$work/shots"/*.png "$keep/"
exit $status
