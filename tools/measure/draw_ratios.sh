#!/usr/bin/env bash
# Every screen's full Draw and each transition frame, as a ratio to the
# opaque full-size copy of the same view size, measured in one run of the
# benchmark: medians of REPETITIONS repetitions interleaved at random.
# Usage: draw_ratios.sh [BENCH_BINARY] [REPETITIONS] [FILTER]
set -euo pipefail
bench=${1:-build/bench/pemola_bench}
repetitions=${2:-10}
filter=${3:-'Opaque.*ratio:1|DrawScreen|Frame'}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
QT_QPA_PLATFORM=offscreen "$bench" --benchmark_filter="$filter" \
  --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$out"
python3 - "$out" <<'PY'
import json, re, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
medians = {}
for b in runs:
    if b.get("aggregate_name") == "median":
        medians[b["run_name"]] = b["real_time"] * {"ms": 1, "us": 1e-3, "ns": 1e-6}[b["time_unit"]]
def size(name):
    m = re.search(r"w:(\d+)/h:(\d+)", name)
    return (int(m.group(1)), int(m.group(2))) if m else None
reference = {size(n): t for n, t in medians.items() if n.startswith("BM_OpaqueBlit")}
for name, t in sorted(medians.items(), key=lambda item: (size(item[0]) or (0, 0), item[0])):
    ref = reference.get(size(name))
    ratio = f"{t / ref:5.2f}x" if ref else "     "
    print(f"{name:50s} {t:8.3f} ms {ratio}")
PY
