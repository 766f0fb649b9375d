#!/usr/bin/env bash
# How long key presses wait for the event thread in the first seconds after
# the first frame, when the sounds are loaded. Starts the program under
# Xvfb RUNS times with a fresh home; the first run also starts with an
# empty cache folder (as at a player's first launch), the later ones reuse
# what the first one left there.
# With HISTORY naming a history file (tools/history makes one), each home
# starts with a copy of it, which the game checks at launch.
# Usage: [HISTORY=FILE] input_wait.sh PROGRAM [RUNS] [SECONDS]   (prints each run, ms)
set -u
program=$1 runs=${2:-5} seconds=${3:-2}
history=${HISTORY:-}
here=$(dirname "$0")
source "$here/xvfb.sh"
start_xvfb 1280x800
export XDG_CACHE_HOME=$work/cache
for run in $(seq "$runs"); do
  export HOME=$work/home$run
  mkdir -p "$HOME"
  if [ -n "$history" ]; then
    data="$HOME/.local/share/Application Support/com.larkfen.pemola"
    mkdir -p "$data"
    cp "$history" "$data/history.sqlite"
  fi
  setsid "$program" >/dev/null 2>&1 &
  pid=$!
  echo "run $run: $(/usr/bin/python3 "$here/input_wait.py" "$pid" 640 5 "$seconds")"
  kill -- -$pid 2>/dev/null
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && { echo "run $run: still running 5 s after SIGTERM"; kill -9 -- -$pid; }
  wait $pid 2>/dev/null
done
