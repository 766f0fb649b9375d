#!/usr/bin/env bash
# The history's CSV export keeps only a row at a time: the peak resident
# memory of an export of 1,000 games and of 100,000 games (about 2 million
# answers), made by the generator with the same seed.
# Usage: export_memory.sh TOOL   (build/tools/history/pemola_history)
set -eu
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for games in 1000 100000; do
  "$tool" generate "$work/h$games.sqlite" $games 1 >/dev/null
  /usr/bin/time -f "%M %e" -o "$work/time" "$tool" export "$work/h$games.sqlite" "$work/h$games.csv" >"$work/out"
  read -r kb seconds <"$work/time"
  echo "$games games: $(cat "$work/out"); CSV $(($(stat -c %s "$work/h$games.csv") / 1000000)) MB;" \
    "peak resident ${kb} kB; ${seconds} s"
done
