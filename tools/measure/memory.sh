#!/usr/bin/env bash
# Memory of the game and of three peer games, five seconds after each one's
# first frame: VmRSS (from /proc/PID/status) and Pss (from
# /proc/PID/smaps_rollup), in interleaved runs under one Xvfb of 1920 x 1080
# with a private PulseAudio (a null sink) and a session bus, as on a
# desktop. The game opens fullscreen (its default), the peers at their own
# window sizes. For the game it also counts the mapped libraries of the
# kinds that a sound decoder should not bring in. Each run starts with a
# fresh home.
# Usage: memory.sh [PEMOLA] [RUNS]   (default build/src/pemola, 5 runs; MB)
set -u
here=$(dirname "$0")
pemola=$(realpath "${1:-$here/../../build/src/pemola}")
runs=${2:-5}
peers=(blinken gnome-2048 gnome-mines)
[ -x "$pemola" ] || { echo "no program at $pemola (build it first)" >&2; exit 1; }

# The peers serve only for comparing, so they are not among the project's
# packages: installed here when missing.
export PATH=$PATH:/usr/games
missing=()
for p in "${peers[@]}"; do command -v "$p" >/dev/null || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing the peer games to compare with: ${missing[*]}"
  as_root=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
  "${as_root[@]}" apt-get update -qq && "${as_root[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null ||
    { echo "cannot install ${missing[*]}" >&2; exit 1; }
fi

source "$here/xvfb.sh"
start_xvfb 1920x1080
runtime=$work/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes --log-level=error \
  -L "module-null-sink sink_name=desktop rate=44100 channels=2" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$runtime/native" >/dev/null 2>&1 &
pulse=$!
export PULSE_SERVER=unix:$runtime/native
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || { echo "no session bus" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(head -1 <<<"$bus")
buspid=$(tail -1 <<<"$bus")
trap 'kill ${pid:-} $pulse $buspid $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "the private PulseAudio does not answer" >&2; exit 1; }

# The geometry WxH+X+Y of a viewable window of the process, once there is one.
window_of() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
      /Width:/ { w = $2 } /Height:/ { h = $2 } END { if (w > 1 && h > 1) { printf "%dx%d+%d+%d\n", w, h, x, y; ok = 1 } }
      END { exit !ok }' && return 0
  done
  return 1
}
# Whether anything but black shows in that part of the screen.
drawn() {
  [ "$(import -window root -crop "$1" +repage -format '%[fx:maxima > 0]' info: 2>/dev/null)" = 1 ]
}

# The libraries a sound decoder must not bring in, by kind: "kind count" lines.
# Qt Gui itself links GLVND's dispatch libraries (libEGL, libGLX,
# libOpenGL, libGLdispatch); they load no driver and are counted apart.
unwanted() {
  local libs
  libs=$(awk '$6 ~ /^\// { print $6 }' "/proc/$1/maps" | sort -u)
  count() { grep -cE "$1" <<<"$libs"; }
  echo "gstreamer $(count '/libgst|/gstreamer-1\.0/|libgstreamermediaplugin')"
  echo "llvm $(count '/libLLVM')"
  echo "vulkan $(count '/libvulkan')"
  echo "gl $(count '/dri/|_mesa\.so|/libgbm\.|/libglapi\.|/libGL\.so|/libGLESv')"
  echo "flite $(count '/libflite')"
  echo "gl-dispatch-of-qt $(count '/lib(EGL|GLX|OpenGL|GLdispatch)\.so')"
}

declare -A rss pss kinds
measure() {
  local name=$1 start geometry
  shift
  export HOME=$work/home-$name-$run
  mkdir -p "$HOME"
  setsid "$@" >/dev/null 2>&1 &
  pid=$!
  start=$SECONDS
  until geometry=$(window_of $pid) && drawn "$geometry"; do
    if ! kill -0 $pid 2>/dev/null || [ $((SECONDS - start)) -ge 60 ]; then
      echo "run $run, $name: no frame within 60 s" >&2
      kill -- -$pid 2>/dev/null; wait $pid 2>/dev/null
      return
    fi
    sleep 0.05
  done
  sleep 5
  rss[$name]+="$(awk '/^VmRSS:/ { print $2 }' /proc/$pid/status) "
  pss[$name]+="$(awk '/^Pss:/ { print $2 }' /proc/$pid/smaps_rollup) "
  [ "$name" = pemola ] && while read -r kind n; do kinds[$kind]+="$n "; done < <(unwanted $pid)
  kill -- -$pid 2>/dev/null
  for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
  kill -9 -- -$pid 2>/dev/null
  wait $pid 2>/dev/null
  pid=
}

# "min / median / max" of the values, divided by the divisor.
summary() {
  tr ' ' '\n' <<<"$1" | grep . | sort -n |
    awk -v d="$2" '{ v[NR] = $1 } END { if (!NR) { print "none"; exit }
      printf "%.1f / %.1f / %.1f", v[1] / d, v[int((NR + 1) / 2)] / d, v[NR] / d }'
}

echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
for run in $(seq "$runs"); do
  measure pemola "$pemola"
  for peer in "${peers[@]}"; do measure "$peer" "$peer"; done
  echo "run $run done"
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "five seconds after the first frame, $runs runs, min / median / max:"
for name in pemola "${peers[@]}"; do
  printf "  %-12s VmRSS %s MB   Pss %s MB\n" "$name" "$(summary "${rss[$name]:-}" 1024)" "$(summary "${pss[$name]:-}" 1024)"
done
echo "libraries mapped in pemola, min / median / max:"
for kind in gstreamer llvm vulkan gl flite gl-dispatch-of-qt; do
  printf "  %-18s %s\n" "$kind" "$(summary "${kinds[$kind]:-}" 1 | sed 's/\.0//g')"
done
