#!/usr/bin/env bash
# The first frame of the game and of three peer games, side by side: each
# started RUNS times in turn under one Xvfb of 1280 x 800 with no window
# manager, from process start to the first lit pixel of its window (the
# game's header at y 5 fullscreen; a peer's window at y 100, from x 0), in
# a row 400 pixels wide. Prints each program's min / median / max in ms and
# the game's median as a share of the fastest peer's. The peers are
# installed from Debian when missing (for measuring only; the setup does
# not install them).
# The row is read from the Xvfb's screen file every 0.25 ms by fb_lit.cpp,
# started before the program. PROBE=import polls it with ImageMagick's
# import instead, as the figures before 2026-12-13 were taken: each look
# takes some tens of ms, which blurs smaller differences.
# Usage: [PROBE=fb|import] first_frame_peers.sh PROGRAM [RUNS]
set -u
program=$1 runs=${2:-7}
here=$(cd "$(dirname "$0")" && pwd)
export PATH=$PATH:/usr/games
peers=(blinken gnome-2048 gnome-mines)
missing=()
for p in "${peers[@]}"; do command -v "$p" >/dev/null || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing the peer games to compare with: ${missing[*]}"
  as_root=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" -ne 0 ] && as_root=(sudo "${as_root[@]}")
  "${as_root[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null || exit 1
fi
probe=${PROBE:-fb}
source "$here/xvfb.sh"
work=$(mktemp -d)
screen_folder
start_xvfb 1280x800 -fbdir "$screen_dir"
screen=$screen_dir/Xvfb_screen0
g++ -O2 -o "$work/fb_lit" "$here/fb_lit.cpp" || exit 1
sleep 0.5
# One private session bus for every program: the KDE peers will not start
# without one, and none of them pays for starting it.
{ read -r DBUS_SESSION_BUS_ADDRESS; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
trap "kill $bus 2>/dev/null; $(trap -p EXIT | sed "s/^trap -- '//; s/' EXIT\$//")" EXIT

# Whether any pixel of the 400-pixel row from x, y is lit: past the
# transparent shadow margin a peer's decorations draw around its window.
lit() { import -window root -crop "400x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n +2 | grep -qv "#000000"; }

# One start of a command: ms to its first lit pixel at x, y.
first_frame() {
  [ "$probe" = import ] && { first_frame_import "$@"; return; }
  local x=$1 y=$2
  shift 2
  export HOME=$work/home-$RANDOM$RANDOM
  mkdir -p "$HOME"
  "$work/fb_lit" lit "$screen" "$x" "$y" 400 30 >"$work/lit" &
  local watcher=$! start end
  start=$(date +%s%N)
  setsid "$@" >/dev/null 2>&1 &
  local started=$!
  if ! wait $watcher; then
    echo "$* showed no frame" >&2
    kill -- -$started 2>/dev/null
    return 1
  fi
  end=$(cat "$work/lit")
  kill -- -$started 2>/dev/null
  wait $started 2>/dev/null
  "$work/fb_lit" dark "$screen" "$x" "$y" 400 30 >/dev/null
  echo $(((end - start) / 1000000))
}

first_frame_import() {
  local x=$1 y=$2
  shift 2
  export HOME=$work/home-$RANDOM$RANDOM
  mkdir -p "$HOME"
  local start end
  start=$(date +%s%N)
  setsid "$@" >/dev/null 2>&1 &
  local started=$!
  until lit "$x" "$y"; do
    if ! kill -0 $started 2>/dev/null; then
      echo "$* ended without a frame" >&2
      return 1
    fi
    sleep 0.002
  done
  end=$(date +%s%N)
  kill -- -$started 2>/dev/null
  wait $started 2>/dev/null
  while lit "$x" "$y"; do sleep 0.05; done
  echo $(((end - start) / 1000000))
}

declare -A times
for run in $(seq "$runs"); do
  times[pemola]+=" $(first_frame 440 5 "$program")" || exit 1
  for p in "${peers[@]}"; do times[$p]+=" $(first_frame 0 100 "$p")" || exit 1; done
done
echo "1280x800, $runs runs each, interleaved, probe $probe; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
declare -A medians
for name in pemola "${peers[@]}"; do
  sorted=($(printf '%s\n' ${times[$name]} | sort -n))
  medians[$name]=${sorted[$((runs / 2))]}
  printf '%-12s min %4d  median %4d  max %4d ms\n' "$name" "${sorted[0]}" "${medians[$name]}" "${sorted[-1]}"
done
fastest=$(for p in "${peers[@]}"; do echo "${medians[$p]}"; done | sort -n | head -1)
python3 -c "print(f'pemola median / fastest peer median: {${medians[pemola]} / $fastest:.2f}')"
