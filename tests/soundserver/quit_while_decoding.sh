#!/usr/bin/env bash
# The game quit (SIGTERM) as soon as its decoding thread is seen ends at
# once with status 0: at a first launch, and at a second one, which
# restores the game the first stored. Decoding the four sounds takes a few
# milliseconds, so the quit may come before, during or after it;
# pemola_quit_probe ends the event loop at each of those moments for sure.
# Usage: quit_while_decoding.sh PROGRAM
set -u
pemola=$1
here=$(dirname "$0")
source "$here/../e2e/xvfb_common.sh"
trap 'kill ${pid:-} $xvfb 2>/dev/null; rm -rf "$work"' EXIT

decoding_thread() { grep -qx decoding /proc/"$1"/task/*/comm 2>/dev/null; }

for launch in "first launch" "second launch"; do
  "$pemola" >"$work/pemola.log" 2>&1 &
  pid=$!
  start=$SECONDS
  until decoding_thread $pid; do
    kill -0 $pid 2>/dev/null && [ $((SECONDS - start)) -lt 30 ] ||
      fail "$launch: no decoding thread seen; $(tail -3 "$work/pemola.log")"
    sleep 0.002
  done
  kill -TERM $pid
  QUIT_BOUND=20 wait_for_exit $pid
  [ "$status" = 0 ] || fail "$launch: status $status after SIGTERM while decoding; $(tail -3 "$work/pemola.log")"
  echo "ok: $launch"
done
