#!/usr/bin/env bash
# Every screen's full Draw and each transition frame, as a ratio to the
# opaque full-size copy of the same view size, measured in one run of the
# benchmark: medians of REPETITIONS repetitions interleaved at random, of
# wall-clock time and of the benchmark thread's processor time. On a busy
# machine the wall clock counts the time other work held the processor;
# the processor time leaves that out (and also any work the toolkit hands
# to its own threads).
# Usage: draw_ratios.sh [BENCH_BINARY] [REPETITIONS] [FILTER]
set -euo pipefail
bench=${1:-build/bench/pemola_bench}
repetitions=${2:-10}
filter=${3:-'Opaque.*ratio:1|DrawScreen|CaptureScreen|Frame'}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
QT_QPA_PLATFORM=offscreen "$bench" --benchmark_filter="$filter" \
  --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$out"
python3 - "$out" <<'PY'
import json, re, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
unit = {"ms": 1, "us": 1e-3, "ns": 1e-6}
medians = {}
for b in runs:
    if b.get("aggregate_name") == "median":
        k = unit[b["time_unit"]]
        medians[b["run_name"]] = (b["real_time"] * k, b["cpu_time"] * k)
def size(name):
    m = re.search(r"w:(\d+)/h:(\d+)", name)
    return (int(m.group(1)), int(m.group(2))) if m else None
reference = {size(n): t for n, t in medians.items() if n.startswith("BM_OpaqueBlit")}
print(f"{'':50s} {'wall':>11s} {'ratio':>6s} {'cpu':>11s} {'ratio':>6s}")
for name, (wall, cpu) in sorted(medians.items(), key=lambda item: (size(item[0]) or (0, 0), item[0])):
    ref = reference.get(size(name))
    ratios = [f"{t / r:5.2f}x" if ref else "      " for t, r in zip((wall, cpu), ref or (1, 1))]
    print(f"{name:50s} {wall:8.3f} ms {ratios[0]} {cpu:8.3f} ms {ratios[1]}")
PY
