#!/usr/bin/env bash
# Every way to quit, end to end in a real X server with no window manager:
# the normal window's close box and a close of the fullscreen window (the
# WM_DELETE_WINDOW message a window manager sends for either), Close Window
# (Ctrl+W), SIGTERM, SIGINT and SIGHUP. Each run starts from a stored game;
# a normal window is resized first. The program must end within 2 s with
# status 0, and the preferences must hold the game, the window mode and the
# normal window's last bounds: its new size, stored by its close before the
# preferences were written, or in fullscreen mode the size it had when it
# closed at launch.
# Usage: xvfb_quit_paths.sh PROGRAM PREFS_TOOL
set -u
pemola=$1
prefs_tool=$2
here=$(dirname "$0")
source "$here/xvfb_common.sh"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The size of the window as the X server has it, "WxH".
size_of() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

#      how         window mode  normal window's last size
runs=("close-box   windowed     640 480"
      "ctrl+w      windowed     640 480"
      "TERM        windowed     640 480"
      "INT         windowed     640 480"
      "HUP         windowed     640 480"
      "close-box   fullscreen   600 400")
for run in "${runs[@]}"; do
  read -r how mode width height <<<"$run"
  what="$how ($mode)"
  QT_QPA_PLATFORM=offscreen "$prefs_tool" "$mode" 7 >/dev/null || fail "$what: no preferences to start from"
  "$pemola" >"$work/pemola.log" 2>&1 &
  pid=$!
  win=$(game_window) || fail "$what: no window appeared"
  if [ "$mode" = windowed ]; then
    xdotool windowsize "$win" "$width" "$height"
    for _ in $(seq 20); do [ "$(size_of "$win")" = "${width}x$height" ] && break; sleep 0.1; done
    [ "$(size_of "$win")" = "${width}x$height" ] || fail "$what: the window was not resized"
  fi
  sleep 0.3  # for the program to take in its size
  case $how in
    close-box) python3 "$here/close_box.py" "$win" || fail "$what: no close message sent" ;;
    ctrl+w) xdotool windowfocus "$win" key ctrl+w ;;
    *) kill -"$how" $pid ;;
  esac
  wait_within_2s $pid
  [ "$status" = 0 ] || fail "$what: status $status; $(tail -3 "$work/pemola.log")"
  stored=$(QT_QPA_PLATFORM=offscreen "$prefs_tool" show) || fail "$what: no preferences written"
  grep -qE "^WindowBounds main -?[0-9]+ -?[0-9]+ $width $height\$" <<<"$stored" ||
    fail "$what: not the last bounds: $(grep WindowBounds <<<"$stored")"
  grep -q '^Game score 7,' <<<"$stored" || fail "$what: the game at score 7 is not stored"
  fullscreen=0
  [ "$mode" = fullscreen ] && fullscreen=1
  grep -q "^Fullscreen $fullscreen\$" <<<"$stored" || fail "$what: the window mode is not kept"
done
echo "PASS"
