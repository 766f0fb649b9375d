#!/usr/bin/env bash
# Shared by the window-manager end-to-end tests, sourced with the script's
# arguments (PROGRAM PREFS_TOOL openbox|none): a 1920 x 1200 Xvfb
# (xvfb_common.sh) under openbox or no window manager, and probes that wait
# for a state.
# Sets: pemola, prefs_tool, wm (the window manager's pid, or empty); defines
# start_wm, within, geometry, has_focus, focus_on, press,
# alive_until_exit.
pemola=$1
prefs_tool=$2
xvfb_size=1920x1200
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_common.sh"

# Starts the window manager named (openbox, or none) and waits for it to
# take charge of the screen.
start_wm() {
  wm=
  trap 'kill ${pid:-} ${other:-} ${wm:-} $xvfb 2>/dev/null; rm -rf "$work"' EXIT
  [ "$1" = none ] && return 0
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  within 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not take the screen: $(tail -3 "$work/openbox.log")"
}

# within SECONDS COMMAND...: runs COMMAND, quietly, until it succeeds;
# fails after SECONDS.
within() {
  local bound=$1
  shift
  STATE_BOUND=$bound wait_until "$@" >/dev/null 2>&1
}

# The window's content area as "left top width height", in screen pixels.
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { if (w != "") print x, y, w, h }'
}

# Gives the window the keyboard as a user would: through the window manager
# when there is one, directly when not; then waits until it has it.
focus_on() {
  if [ -n "$wm" ]; then xdotool windowactivate "$1" 2>/dev/null; else xdotool windowfocus "$1" 2>/dev/null; fi
  within 10 has_focus "$1"
}

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# press WINDOW KEY...: the keys, typed into the window once it has the keyboard.
press() {
  local win=$1
  shift
  focus_on "$win" || fail "window $win did not take the keyboard"
  xdotool key "$@"
}

# alive_until_exit PID SECONDS: waits up to SECONDS for the process to end;
# sets status to its exit status, or to "timeout" after killing it.
alive_until_exit() { QUIT_BOUND=$2 wait_for_exit "$1"; }

start_wm "$3"
