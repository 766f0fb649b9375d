#!/usr/bin/env bash
# Shared by the window-manager end-to-end tests, sourced after
# xvfb_common.sh: an optional openbox, and probes that wait for a state.
# Sets: wm (the window manager's pid, or empty); defines start_wm,
# within, geometry, has_focus, focus_on, press, ended, alive_until_exit.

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

# within SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds;
# fails after SECONDS.
within() {
  local tenths=$(( $1 * 10 ))
  shift
  for _ in $(seq "$tenths"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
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

ended() { ! kill -0 "$1" 2>/dev/null; }

# alive_until_exit PID SECONDS: waits up to SECONDS for the process to end;
# sets status to its exit status, or to "timeout" after killing it.
alive_until_exit() {
  if within "$2" ended "$1"; then
    wait "$1"
    status=$?
  else
    kill -9 "$1" 2>/dev/null
    status=timeout
  fi
}
