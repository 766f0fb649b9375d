#!/usr/bin/env bash
# The cost of resizing the normal window to 32000 x 32000 under openbox on a
# 1920 x 1200 Xvfb: the size the window got, the time from the resize to the
# end of the program after a Ctrl+Q sent once the window has its new size
# (how long the game did not respond), and its peak resident memory.
# With "nowm" there is no window manager: the X server grants the size.
# Usage: huge_resize.sh PROGRAM PREFS_TOOL [nowm]
set -u
program=$1 prefs_tool=$2 wm_kind=${3:-openbox}
source "$(dirname "$0")/xvfb.sh"
start_xvfb 1920x1200
wm=
if [ "$wm_kind" != nowm ]; then
  openbox >/dev/null 2>&1 &
  wm=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; do sleep 0.05; done
fi
trap 'kill ${pid:-} $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$prefs_tool" windowed >/dev/null
"$program" >/dev/null 2>&1 &
pid=$!
win=
until [ -n "$win" ]; do win=$(xdotool search --onlyvisible --name '^Pemola$' 2>/dev/null | head -1); sleep 0.05; done
[ -z "$wm" ] && xdotool windowfocus "$win"
until xdotool getwindowfocus 2>/dev/null | grep -qx "$win"; do sleep 0.05; done
start=$(date +%s%N)
size_of() { xwininfo -id "$win" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
before=$(size_of)
xdotool windowsize "$win" 32000 32000
# The window manager may grant less than asked: a new size is enough.
for _ in $(seq 100); do [ "$(size_of)" != "$before" ] && break; sleep 0.05; done
size=$(size_of)
xdotool key --window "$win" ctrl+q
peak=0
while kill -0 $pid 2>/dev/null; do
  hwm=$(awk '/VmHWM/{print $2}' /proc/$pid/status 2>/dev/null)
  [ -n "$hwm" ] && peak=$hwm
  sleep 0.05
done
end=$(date +%s%N)
echo "window size: $size"
echo "resize to exit: $(( (end - start) / 1000000 )) ms"
echo "peak resident: $(( peak / 1024 )) MB"
