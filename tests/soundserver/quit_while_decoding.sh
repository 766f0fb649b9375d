#!/usr/bin/env bash
# A quit that comes while the sounds are still being decoded, just after
# launch, ends the program at once and cleanly: SIGTERM is sent as soon as a
# decoder's threads are seen, and the program must end with status 0.
# Usage: quit_while_decoding.sh PROGRAM
set -u
pemola=$1
work=$(mktemp -d)
trap 'kill ${pid:-} $xvfb 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
# No sound server and no plugin cache: as at a first launch, decoding is slow.
export DISPLAY=:$(head -1 "$work/display") HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
export XDG_DATA_HOME= XDG_CONFIG_HOME= XDG_CACHE_HOME= QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

decoding() { cat /proc/"$pid"/task/*/comm 2>/dev/null | grep -qE 'typefind|parse|aqueue'; }

"$pemola" >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 6000); do
  decoding && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat "$work/log")"
  sleep 0.005
done
decoding || fail "no decoding seen within 30 s"
kill -TERM "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "still running 10 s after SIGTERM while decoding"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "ended with status $status: $(cat "$work/log")"
echo "PASS: ended with status 0"
