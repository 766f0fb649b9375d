#!/usr/bin/env bash
# The game quit (SIGTERM) while its sounds are being decoded ends at once
# with status 0: at a first launch, while GStreamer builds its plugin cache,
# and at a second one, with the cache, while a decoder runs.
# Usage: quit_while_decoding.sh PROGRAM
set -u
pemola=$1
here=$(dirname "$0")
source "$here/../e2e/xvfb_common.sh"
trap 'kill ${pid:-} $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# A decoder's threads in the program, or the plugin scanner it started.
decoding() {
  local child
  cat /proc/"$1"/task/*/comm 2>/dev/null | grep -qE 'typefind|parse|aqueue' && return 0
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    grep -q gst-plugin-scan /proc/"$child"/comm 2>/dev/null && return 0
  done
  return 1
}

for launch in "first launch" "second launch"; do
  "$pemola" >"$work/pemola.log" 2>&1 &
  pid=$!
  STATE_BOUND=30 wait_until decoding $pid || fail "$launch: no decoding seen; $(tail -3 "$work/pemola.log")"
  kill -TERM $pid
  QUIT_BOUND=20 wait_for_exit $pid
  [ "$status" = 0 ] || fail "$launch: status $status after SIGTERM while decoding; $(tail -3 "$work/pemola.log")"
  echo "ok: $launch"
done
