#!/usr/bin/env bash
# Every way to quit, end to end in a real X server with no window manager:
# the normal window's close box and a close of the fullscreen window (the
# WM_DELETE_WINDOW message a window manager sends for either), Close Window
# (Ctrl+W), SIGTERM, SIGINT, SIGHUP, and the desktop session ending (a
# logout from an X session manager). Each run starts from a stored game; a
# normal window is resized first. The program must end with status 0, and
# the preferences must hold the game, the window mode and the normal
# window's last bounds: its new size, stored by its close before the
# preferences were written, or in fullscreen mode the size it had when it
# closed at launch. Last, a session manager saving the session without
# ending it must leave the program running.
# Usage: xvfb_quit_paths.sh PROGRAM PREFS_TOOL
set -u
pemola=$1
prefs_tool=$2
here=$(dirname "$0")
source "$here/xvfb_common.sh"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
sm=
trap 'kill ${pid:-} $sm $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# A session manager that ends the session (end) or saves it (checkpoint) on
# SIGUSR1; sets sm, and SESSION_MANAGER for the next start of the program.
start_session_manager() {
  # The log of the one before must not be taken for this one's.
  rm -f "$work/sm.log"
  python3 "$here/session_manager.py" "$1" >"$work/sm.log" &
  sm=$!
  wait_until test -s "$work/sm.log" || fail "the session manager did not start"
  export SESSION_MANAGER=$(head -1 "$work/sm.log")
}
# Waits for the session manager to report LINE.
session_manager_said() { wait_until grep -qx "$1" "$work/sm.log"; }

# The size of the window as the X server has it, "WxH".
size_of() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
# Whether the rightmost pixels of the window's top fifth (the menu bar and
# the header, light) are drawn.
right_edge_drawn() {
  local geometry
  geometry=$(xwininfo -id "$win" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { printf "4x%d+%d+%d", h / 5, x + w - 4, y }')
  [ "$(area "$geometry")" = lit ]
}

#      how         window mode  normal window's last size
runs=("close-box   windowed     640 480"
      "ctrl+w      windowed     640 480"
      "TERM        windowed     640 480"
      "INT         windowed     640 480"
      "HUP         windowed     640 480"
      "logout      windowed     640 480"
      "close-box   fullscreen   600 400"
      "logout      fullscreen   600 400")
for run in "${runs[@]}"; do
  read -r how mode width height <<<"$run"
  what="$how ($mode)"
  QT_QPA_PLATFORM=offscreen "$prefs_tool" "$mode" 7 >/dev/null || fail "$what: no preferences to start from"
  [ "$how" = logout ] && start_session_manager end
  "$pemola" >"$work/pemola.log" 2>&1 &
  pid=$!
  win=$(game_window "$mode") || fail "$what: no window appeared"
  wait_until window_part_lit "$win" 1 5 || fail "$what: nothing drawn"
  if [ "$mode" = windowed ]; then
    xdotool windowsize "$win" "$width" "$height"
    wait_until eval '[ "$(size_of "$win")" = "${width}x$height" ]' || fail "$what: the window was not resized"
    # The strip it gained on the right is drawn once the program has taken
    # in its new size.
    wait_until right_edge_drawn || fail "$what: the program did not draw at its new size"
  fi
  case $how in
    close-box) python3 "$here/close_box.py" "$win" || fail "$what: no close message sent" ;;
    ctrl+w) xdotool windowfocus --sync "$win" key ctrl+w ;;
    logout)
      session_manager_said registered || fail "$what: the program did not join the session"
      kill -USR1 $sm
      ;;
    *) kill -"$how" $pid ;;
  esac
  wait_for_exit $pid
  [ "$status" = 0 ] || fail "$what: status $status; $(tail -3 "$work/pemola.log")"
  stored=$(QT_QPA_PLATFORM=offscreen "$prefs_tool" show) || fail "$what: no preferences written"
  grep -qE "^WindowBounds main -?[0-9]+ -?[0-9]+ $width $height\$" <<<"$stored" ||
    fail "$what: not the last bounds: $(grep WindowBounds <<<"$stored")"
  grep -q '^Game score 7,' <<<"$stored" || fail "$what: the game at score 7 is not stored"
  fullscreen=0
  [ "$mode" = fullscreen ] && fullscreen=1
  grep -q "^Fullscreen $fullscreen\$" <<<"$stored" || fail "$what: the window mode is not kept"
  if [ "$how" = logout ]; then
    wait_for_exit $sm  # it ends once the program has left
    sm=
    unset SESSION_MANAGER
  fi
done

QT_QPA_PLATFORM=offscreen "$prefs_tool" windowed 7 >/dev/null || fail "checkpoint: no preferences to start from"
start_session_manager checkpoint
"$pemola" >"$work/pemola.log" 2>&1 &
pid=$!
win=$(game_window windowed) || fail "checkpoint: no window appeared"
wait_until window_part_lit "$win" 1 5 || fail "checkpoint: nothing drawn"
session_manager_said registered || fail "checkpoint: the program did not join the session"
kill -USR1 $sm
session_manager_said "save complete sent" || fail "checkpoint: the session was not saved"
# Still there and answering after the save: a key brings up the about
# screen, and the window changes.
import -window "$win" "$work/before.png"
xdotool windowfocus --sync "$win" key i
window_changed() {
  import -window "$win" "$work/after.png" 2>/dev/null &&
    [ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)" != 0 ]
}
wait_until window_changed || fail "checkpoint: the program no longer answers after a session save"
kill -0 $pid 2>/dev/null || fail "checkpoint: a session save ended the program"
kill -TERM $pid
wait_for_exit $pid
[ "$status" = 0 ] || fail "checkpoint: status $status at SIGTERM"
echo "PASS"
