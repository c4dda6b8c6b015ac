#!/usr/bin/env bash
# Whole-process benchmarks of both programs, side by side with a printf-per-line baseline and with
# cat of the same bytes, then the cost of one formatted line. Needs hyperfine and /usr/bin/time
# (apt-get install hyperfine time). Usage: bench/run_benchmarks.sh   (builds the bench preset)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
build=build-bench

attractor=$build/attractor/attractor
repeller=$build/repeller/repeller
baseline=$build/bench/printf_baseline
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '1\n100000000\n' >"$work/count_1e8"
printf '1\n2147483647\n' >"$work/count_max"
"$attractor" <"$work/count_1e8" >"$work/attractor_1e8.txt"

echo "== count 10^8 to /dev/null"
hyperfine --warmup 1 --runs 5 \
    "$attractor < $work/count_1e8 > /dev/null" \
    "$repeller < $work/count_1e8 > /dev/null" \
    "$baseline < $work/count_1e8 > /dev/null"

echo "== count 10^8 through a pipe into wc -l, against cat of the same bytes"
hyperfine --warmup 1 --runs 10 \
    "$attractor < $work/count_1e8 | wc -l" \
    "cat $work/attractor_1e8.txt | wc -l"

echo "== count 2147483647"
hyperfine --warmup 1 --runs 10 \
    "$attractor < $work/count_max > /dev/null" "$repeller < $work/count_max > /dev/null"
hyperfine --runs 2 "$attractor < $work/count_max | wc -l"

echo "== peak memory of a run of count 2147483647 (maximum resident set size, KiB)"
for program in "$attractor" "$repeller"; do
    /usr/bin/time -f "$(basename "$program"): %M KiB" "$program" <"$work/count_max" >/dev/null
done

echo "== one formatted result line"
"$build/bench/result_line_benchmark" --benchmark_min_time=0.5
