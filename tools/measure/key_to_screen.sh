#!/usr/bin/env bash
# Key press to the first changed pixel on the screen, for a reload, the
# highscore screen and an answer: the game runs fullscreen under an Xvfb
# whose screen is a file (-fbdir), sampled every 0.25 ms by fb_sampler.cpp
# (one 8-byte word in 8, so that sampling takes little of a core)
# on rows through the board; keys go in through XTest. Each kind has a
# launch of its own, so its first press after the launch is among those
# timed.
# Answers are given without looking, so half of them lose: the highscore
# table is made one that no result enters (pemola_prefs unbeatable, found
# in the build tree beside the program), so that no name dialog stops
# the next game.
# Usage: [FIRST_PRESS=now] key_to_screen.sh PROGRAM SIZE [PRESSES]   (SIZE e.g. 1920x1080)
# (FIRST_PRESS: see key_to_screen.py)
set -u
program=$1 size=$2 presses=${3:-10}
here=$(cd "$(dirname "$0")" && pwd)
prefs_tool=$(dirname "$program")/../tools/prefs/pemola_prefs
source "$here/xvfb.sh"
work=$(mktemp -d)
screen_folder
start_xvfb "$size" -fbdir "$screen_dir"
g++ -O2 -o "$work/fb_sampler" "$here/fb_sampler.cpp" || exit 1

for kind in reload highscore answer; do
  export HOME=$work/home-$kind
  mkdir -p "$HOME"
  QT_QPA_PLATFORM=offscreen "$prefs_tool" unbeatable >/dev/null || exit 1
  "$program" >/dev/null 2>&1 &
  pid=$!
  win=$(game_window) || { echo "no game window" >&2; exit 1; }
  xdotool windowfocus "$win"
  # Off the sampled rows and the edges (see transition_frames.sh).
  xdotool mousemove 5 $(( ${size#*x} * 9 / 10 ))
  "$work/fb_sampler" "$screen_dir/Xvfb_screen0" 250 8 >"$work/samples-$kind" &
  sampler=$!
  /usr/bin/python3 "$here/key_to_screen.py" press "$kind" "$presses" "$work/keys-$kind"
  kill "$sampler" "$pid"
  wait "$pid" 2>/dev/null
done
echo "$size, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for kind in reload highscore answer; do
  /usr/bin/python3 "$here/key_to_screen.py" analyse "$work/keys-$kind" "$work/samples-$kind"
done
