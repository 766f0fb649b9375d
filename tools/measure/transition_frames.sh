#!/usr/bin/env bash
# The frames of each transition as they reach the X server: the game runs
# fullscreen under an Xvfb whose screen is a file (-fbdir), sampled every
# 2 ms by fb_sampler.cpp. Each round reloads the board (board slide),
# opens and closes the about screen (view slides), and resumes, pauses and
# resumes the countdown (fades).
# With HISTORY naming a history file (tools/history makes one), the game
# starts with it, and each round also opens and closes the statistics
# screen (view slides).
# Usage: [HISTORY=FILE] transition_frames.sh PROGRAM SIZE [ROUNDS]   (SIZE e.g. 1920x1080)
# With TRANSITION_FRAMES_KEEP=FOLDER, the key times and samples are kept there.
#
# For each transition it prints the distinct frames shown (a fade has 10,
# a slide 15, the final screen included; a picture caught while the X server
# writes a frame, shown less than 8 ms with its rows those of the frame
# before or after but for one, is not counted), the longest step between two of them, and the length: from
# one frame interval (1/60 s) before the first change, as the first frame of
# a transition still shows the old screen, to the final screen. Designed:
# 167 ms fade, 250 ms slides. The program must have its resources beside it
# (the build tree's build/src/pemola has).
set -u
program=$1 size=$2 rounds=${3:-4}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
work=$(mktemp -d)
screen_folder
start_xvfb "$size" -fbdir "$screen_dir"
g++ -O2 -o "$work/fb_sampler" "$here/fb_sampler.cpp" || exit 1

if [ -n "${HISTORY:-}" ]; then
  data="$HOME/.local/share/Application Support/com.larkfen.pemola"
  mkdir -p "$data"
  cp "$HISTORY" "$data/history.sqlite"
fi
"$program" >/dev/null 2>&1 &
pid=$!
win=$(game_window) || { echo "no game window" >&2; exit 1; }
xdotool windowfocus "$win"
# The X server draws the pointer into its screen, and takes it away and puts
# it back around every drawing beneath it: left in the middle, it would show
# as changes of its own in the sampled rows. Here it lies on the black margin
# left of the selector row, away from the edges, where it would open the menu bar.
xdotool mousemove 5 $(( ${size#*x} * 9 / 10 ))
sleep 2

"$work/fb_sampler" "$screen_dir/Xvfb_screen0" >"$work/samples" &
sampler=$!
sleep 0.5
press() {
  echo "$(date +%s%N) $2" >>"$work/keys"
  xdotool key "$1"
  sleep 1.2
}
for _ in $(seq "$rounds"); do
  press r "board-slide"
  press i "view-slide"
  press i "view-slide"
  if [ -n "${HISTORY:-}" ]; then
    press s "view-slide"
    press s "view-slide"
  fi
  press p "fade"
  press p "fade"
  press p "fade"
done
kill "$sampler"
echo "$size, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

python3 "$here/transition_frames.py" "$work/keys" "$work/samples"
# The raw keys and samples, when asked for: TRANSITION_FRAMES_KEEP=FOLDER.
[ -n "${TRANSITION_FRAMES_KEEP:-}" ] && cp "$work/keys" "$work/samples" "$TRANSITION_FRAMES_KEEP/"
