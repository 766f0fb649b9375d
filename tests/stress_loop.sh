#!/usr/bin/env bash
# Runs the end-to-end and installation tests of a build RUNS times in a row
# while stress-ng keeps every core busy, as on a machine doing other work.
# Prints each run's result and a count; exits non-zero if any run failed.
# The logs of failed runs are kept in BUILD/stress-loop.
# Usage: tests/stress_loop.sh BUILD [RUNS]   (RUNS defaults to 20)
set -u
build=${1:?usage: tests/stress_loop.sh BUILD [RUNS]}
runs=${2:-20}
command -v stress-ng >/dev/null || { echo "stress_loop: stress-ng is missing (tools/setup.sh installs it)"; exit 2; }
[ -f "$build/CTestTestfile.cmake" ] || { echo "stress_loop: $build is not a configured build"; exit 2; }
logs=$build/stress-loop
rm -rf "$logs" && mkdir -p "$logs"

cores=$(nproc)
stress-ng --cpu "$cores" --quiet &
stress=$!
trap 'kill $stress 2>/dev/null; wait $stress 2>/dev/null' EXIT

# The sanitizer build's tests run as make test runs them.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
passed=0
failed=0
for i in $(seq "$runs"); do
  start=$SECONDS
  if ctest --test-dir "$build" -R 'e2e|install' --output-on-failure >"$logs/run-$i.log" 2>&1; then
    passed=$((passed + 1))
    echo "run $i: pass ($((SECONDS - start)) s)"
    rm -f "$logs/run-$i.log"
  else
    failed=$((failed + 1))
    echo "run $i: FAIL ($((SECONDS - start)) s): $(grep -E '^FAIL:|\*\*\*Failed|\*\*\*Timeout' "$logs/run-$i.log" | tr '\n' ' ')"
  fi
done
echo "stress_loop: $passed of $runs passed under stress-ng --cpu $cores ($build)"
[ "$failed" = 0 ]
