#!/usr/bin/env bash
# Drives the built game under Xvfb (no window manager) and photographs it
# into docs/screenshots: the countdown, the blankout, pause, the about, the
# highscore and the statistics screen in a normal window at 600 x 400 and
# at 1280 x 800,
# the countdown and blankout at twice the density, and the countdown
# fullscreen. Each run starts from a preferences file
# written by tools/prefs: a game some levels on and a highscore table with
# dated results, and a history of a year of play made by tools/history (the
# same games at every run, ending today). Boards are dealt at random, so
# they differ from run to run.
# The about and pause screens are also photographed in German, Arabic and
# Japanese at 600 x 400 (about-600x400-de.png, ...). With SHOTS=languages
# only those are taken.
# Usage: tools/screenshots.sh [PROGRAM [PREFS TOOL [HISTORY TOOL]]]
#   (defaults build/src/pemola, build/tools/prefs/pemola_prefs and
#   build/tools/history/pemola_history)
set -eu
cd "$(dirname "$0")/.."
program=${1:-build/src/pemola}
prefs_tool=${2:-build/tools/prefs/pemola_prefs}
history_tool=${3:-build/tools/history/pemola_history}
out=docs/screenshots
screen=1440x900
levels=24
mkdir -p "$out"
source tools/measure/xvfb.sh
start_xvfb $screen
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

fail() { echo "screenshots: $*" >&2; exit 1; }

data_folder="$XDG_DATA_HOME/Application Support/com.larkfen.pemola"
mkdir -p "$data_folder"
"$history_tool" generate "$data_folder/history.sqlite" 600 7 >/dev/null || fail "no history made"

# The game, from fresh preferences in the given window mode; sets pid and win.
launch() {
  QT_QPA_PLATFORM=offscreen "$prefs_tool" "$1" $levels >/dev/null
  "$program" >"$work/pemola.log" 2>&1 &
  pid=$!
  win=$(game_window) || fail "no game window"
}

quit() {
  xdotool key ctrl+q
  wait $pid || fail "the game ended with status $?"
  pid=
}

# Waits for the transition a key starts, then photographs the window (or,
# with "root", the whole screen) as NAME.png, stripped of its time stamps.
shot() {
  sleep 0.8
  import -window "${2:-$win}" "$work/shot.png"
  convert "$work/shot.png" -strip -define png:compression-level=9 "$out/$1.png"
}

# Fails unless the game window measures SIZE in screen pixels.
check_size() {
  local got
  got=$(xwininfo -id "$win" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  [ "$got" = "$1" ] || fail "the window is $got, not $1"
}

windowed() {
  local size=$1
  launch windowed
  [ "$size" = 600x400 ] || xdotool windowsize "$win" "${size%x*}" "${size#*x}"
  sleep 0.4
  check_size "$size"
  xdotool windowfocus "$win"
  shot "countdown-$size"
  xdotool key space && shot "blankout-$size"
  xdotool key space && sleep 0.8 && xdotool key p && shot "paused-$size"
  xdotool key i && shot "about-$size"
  xdotool key h && shot "highscores-$size"
  xdotool key s && shot "statistics-$size"
  quit
}

# A screen of twice the density: the new 600 x 400 window in 1200 x 800
# pixels, everything drawn at device resolution.
dense() {
  export QT_SCALE_FACTOR=2
  launch windowed
  unset QT_SCALE_FACTOR
  sleep 0.4
  check_size 1200x800
  xdotool windowfocus "$win"
  shot "countdown-600x400@2x"
  xdotool key space && shot "blankout-600x400@2x"
  quit
}

# The game in another language, from the desktop's variable.
in_language() {
  local language=$1
  LANGUAGE=$language launch windowed
  sleep 0.4
  xdotool windowfocus "$win"
  xdotool key p && shot "paused-600x400-$language"
  xdotool key i && shot "about-600x400-$language"
  quit
}

if [ "${SHOTS:-all}" = all ]; then
  windowed 600x400
  windowed 1280x800
  dense
  launch fullscreen
  xdotool windowfocus "$win"
  shot "fullscreen-$screen" root
  quit
fi
for language in de ar ja; do in_language $language; done
echo "screenshots in $out:"
ls -s "$out"
