#!/usr/bin/env bash
# A quit while the loading's message box is open (the preferences file is
# damaged, so loading reports it before any game window exists) must not
# store what was loaded so far: the file stays exactly as it was. Run for
# SIGHUP, SIGINT and SIGTERM (a logout), against a damaged highscore entry
# in the middle of the table and against a damaged file header.
# Usage: quit_during_load.sh PROGRAM PREFS_TOOL
set -u
pemola=$1
prefs_tool=$2
here=$(dirname "$0")
source "$here/xvfb_common.sh"
trap 'kill ${pid:-} $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# Whether the program shows its message box: a viewable dialog window of
# that process.
shows_message_box() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && return 0
  done
  return 1
}

for damage in "entry 6" header; do
  for signal in HUP INT TERM; do
    what="$signal during the message box ($damage damaged)"
    QT_QPA_PLATFORM=offscreen "$prefs_tool" windowed 7 >/dev/null || fail "$what: no preferences to start from"
    python3 "$here/damage_prefs.py" "$prefs" $damage
    cp "$prefs" "$work/before"
    "$pemola" >"$work/pemola.log" 2>&1 &
    pid=$!
    wait_until shows_message_box $pid || fail "$what: no message box appeared; $(tail -3 "$work/pemola.log")"
    kill -"$signal" $pid
    wait_for_exit $pid
    [ "$status" = 0 ] || fail "$what: status $status; $(tail -3 "$work/pemola.log")"
    cmp -s "$work/before" "$prefs" || fail "$what: the preferences file was rewritten"
    echo "ok: $what"
  done
done
