#!/usr/bin/env bash
# The sanitizer build's leak checker fails a program for its own leaks:
# LeakProbe leaks four blocks of its own with the sound libraries loaded,
# and each must be in the report, which must end the probe with a failing
# status. The build allows no library's leaks: the sound libraries
# (libmpg123, PulseAudio's client) leave none that the checker reports in
# the unit tests or the sound-server test.
# Usage: own_leak_check.sh LEAK_PROBE
set -u
probe=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out"; exit 1; }

ASAN_OPTIONS=detect_leaks=1 QT_QPA_PLATFORM=offscreen "$probe" >"$out" 2>&1
status=$?
grep -q '^leaked$' "$out" || fail "the probe did not run to its end"
grep -q '^decoded samples: [1-9]' "$out" || fail "the probe's sound was not decoded"
[ "$status" != 0 ] || fail "the probe's own leaks did not fail it"
formatted=$(sed -n 's/^formatted \([0-9]*\) bytes$/\1/p' "$out")
for what in "1111:plain code" "2222:a slot of the event loop" "$formatted:vasprintf" "3333:a constructor run at load"; do
  grep -q "^Direct leak of ${what%%:*} byte(s)" "$out" || fail "the leak from ${what#*:} (${what%%:*} bytes) is not reported"
done
echo "PASS: status $status, all four of the probe's own leaks reported"
