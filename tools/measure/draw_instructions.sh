#!/usr/bin/env bash
# Instructions per call of one drawing function, counted by callgrind: a
# figure that holds on a busy machine, where wall-clock times swing, to
# judge a change to the drawing before and after.
# Usage: draw_instructions.sh [BENCH_BINARY] [FILTER] [FUNCTION]
# e.g. draw_instructions.sh build/bench/pemola_bench 'DrawScreen/highscore/w:1920' 'GameScreen::Draw('
# Each benchmark runs twice, briefly and longer; the difference of the two
# counts over the difference of the calls leaves out the first drawing's
# loading of fonts and pictures. At 3840 x 2160 callgrind runs too few
# calls in a second for that difference to hold; use the smaller sizes.
set -euo pipefail
bench=${1:-build/bench/pemola_bench}
filter=${2:-'DrawScreen/.*/w:1920'}
function=${3:-'GameScreen::Draw('}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
count() {  # total and calls of the function in one run of benchmark $1 for $2 seconds
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$dir/out" \
    "$bench" --benchmark_filter="^$1\$" --benchmark_min_time="$2" >/dev/null 2>&1
  callgrind_annotate --inclusive=yes --tree=caller "$dir/out" 2>/dev/null | python3 -c '
import re, sys
function = sys.argv[1]
for block in sys.stdin.read().split("\n\n"):
    lines = block.strip().splitlines()
    own = [l for l in lines if "*" in l and function in l]
    if own:
        calls = sum(int(m.group(1)) for l in lines if "<" in l for m in [re.search(r"\((\d+)x\)", l)] if m)
        print(own[0].split()[0].replace(",", ""), calls)
        break
' "$function"
}
for name in $(QT_QPA_PLATFORM=offscreen "$bench" --benchmark_list_tests --benchmark_filter="$filter" 2>/dev/null); do
  read -r total1 calls1 < <(count "$name" 0.01)
  read -r total2 calls2 < <(count "$name" 1)
  if [ "$calls2" -gt "$calls1" ]; then
    printf '%-50s %14d instructions per call (%d more calls)\n' "$name" $(((total2 - total1) / (calls2 - calls1))) $((calls2 - calls1))
  else
    printf '%-50s no second run of more calls\n' "$name"
  fi
done
