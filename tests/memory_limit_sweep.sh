#!/usr/bin/env bash
# memory_limit_sweep.sh [--tail] PROGRAM...
# Each program under address-space limits (prlimit --as) and data limits (--data) in 4 KiB steps
# across the whole window in which memory runs out: from the smallest limit under which the
# program itself starts to the smallest under which its run completes, for a short run and
# unusable input, or (--tail, a window five times as wide) a run long enough to write its
# repeating tail. At every step the run either
# completes, or says "Fehler: nicht genug Arbeitsspeicher fuer diesen Lauf." and ends with
# status 1; below the window the loader refuses to start it, which is the loader's business.
# Never an abort (std::terminate, status 134) or a crash.
set -u

message='Fehler: nicht genug Arbeitsspeicher fuer diesen Lauf.'
inputs=('1\n3\n\n' 'x\n\n')
if [[ ${1:-} == --tail ]]; then
    inputs=('1\n100000\n\n')
    shift
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run PROGRAM INPUT KIND KIB: runs it under the limit; sets status, and what it wrote.
run() {
    printf "$2" | prlimit --"$3"=$(($4 * 1024)) "$1" >"$work/out" 2>"$work/err"
    status=$?
}

# started: whether the loader started the program (it fails with status 127 where the limit is
# below what it needs itself).
started() { ((status != 127)); }

# The smallest limit in KiB (a multiple of 4) for which `condition` holds, by bisection between
# `low` (fails) and `high` (holds).
smallest() {
    local program=$1 input=$2 kind=$3 low=$4 high=$5 condition=$6
    while ((high - low > 4)); do
        local middle=$(((low + high) / 8 * 4))
        run "$program" "$input" "$kind" "$middle"
        if $condition; then high=$middle; else low=$middle; fi
    done
    echo "$high"
}
completes() { ((status == expected_status)) && cmp -s "$work/out" "$work/expected"; }

for program in "$@"; do
    for input in "${inputs[@]}"; do
        # The run without a limit: what a complete run writes.
        printf "$input" | "$program" >"$work/expected" 2>"$work/expected_err"
        expected_status=$?
        for kind in as data; do
            first=$(smallest "$program" "$input" "$kind" 0 65536 started)
            last=$(smallest "$program" "$input" "$kind" "$first" 65536 completes)
            steps=0
            for ((kib = first - 8; kib <= last + 8; kib += 4)); do
                run "$program" "$input" "$kind" "$kib"
                steps=$((steps + 1))
                if completes; then
                    continue  # complete
                fi
                if ((status == 1)) && [[ $(cat "$work/err") == "$message" ]]; then
                    continue  # memory ran out, and it says so
                fi
                if ((kib < first)) && ! started; then
                    continue  # the loader's business
                fi
                echo "FAILED: $program, input '$input', --$kind=${kib}KiB: status $status, $(head -c 200 "$work/err")"
                failures=$((failures + 1))
            done
            echo "$(basename "$program"), input '$input', --$kind: $steps limits from $((first - 8)) to $((last + 8)) KiB"
        done
    done
done
((failures == 0))
