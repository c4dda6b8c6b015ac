#!/usr/bin/env bash
# The programs through a pipe, side by side with a plain writer of the same lines (write(2) with
# a 1 MiB block, and vmsplice(2) into an enlarged pipe), into `cat >/dev/null` and into `wc -l`.
# The commands take turns, run by run; each figure is the least of the runs, in seconds.
# Usage: bench/pipe_benchmark.sh [runs]   (builds the bench preset into build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
build=build-bench
attractor=$build/attractor/attractor
reference=$build/bench/pipe_reference_writer

nanoseconds() {  # the wall-clock time of one run of a shell command
    local start end
    start=$(date +%s%N)
    bash -c "$1" >/dev/null
    end=$(date +%s%N)
    echo $((end - start))
}

as_seconds() {
    printf '%d.%03d' $(($1 / 1000000000)) $(($1 / 1000000 % 1000))
}

for count in 100000000 2147483647; do
    for consumer in "cat >/dev/null" "wc -l"; do
        commands=("printf '1\n$count\n' | $attractor | $consumer"
                  "$reference write $count | $consumer"
                  "$reference vmsplice $count | $consumer")
        best=(0 0 0)
        for ((run = 0; run < runs; ++run)); do
            for index in 0 1 2; do
                time=$(nanoseconds "${commands[index]}")
                if ((best[index] == 0 || time < best[index])); then
                    best[index]=$time
                fi
            done
        done
        printf 'count %s into %-14s attractor %s s, write %s s, vmsplice %s s, ' "$count" \
            "$consumer" "$(as_seconds "${best[0]}")" "$(as_seconds "${best[1]}")" \
            "$(as_seconds "${best[2]}")"
        ratio=$((best[0] * 100 / best[2]))
        printf 'attractor/vmsplice %d.%02d\n' $((ratio / 100)) $((ratio % 100))
    done
done
