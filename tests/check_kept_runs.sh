#!/usr/bin/env bash
# run_unless_passed.sh with a runner script (as the memory sweeps run): a run that ends with
# status 0 is kept and not made again; a failed one, or one whose GoogleTest ran no test, is
# never kept; a runner whose contents change is run again. Each case in a cache of its own.
# Usage: check_kept_runs.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
printf '#!/bin/sh\necho program\n' >"$work/program"
chmod +x "$work/program"

# run NAME: the runner $work/NAME.sh in front of the program, in the cache of the case; sets
# status and output.
run() {
    output=$(XDG_CACHE_HOME=$work/cache-$1 bash "$here/run_unless_passed.sh" --runner "$work/$1.sh" \
        --runner-argument --an-argument -- "$work/program" 2>&1)
    status=$?
}

# expect WHY WANTED_STATUS PATTERN: the last run's status and a line of its output.
expect() {
    if [[ $status != "$2" ]] || ! grep -qE "$3" <<<"$output"; then
        echo "FAILED: $1: status $status, output:"$'\n'"$output"
        failures=$((failures + 1))
    fi
}

# A case: its name, the runner's script, then twice (the first run, the second) the status and a
# line of the output.
cases=(
    "passes|echo \"swept \$1 \$(\$2)\"|0|^swept --an-argument program\$|0|^already passed .*: swept --an-argument program\$"
    "fails|echo broken; exit 1|1|^broken\$|1|^broken\$"
    "ran_no_test|echo '[==========] 0 tests from 0 test suites ran.'|1|no test ran, nothing is kept|1|no test ran, nothing is kept"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name script first_status first_line second_status second_line <<<"$row"
    printf '%s\n' "$script" >"$work/$name.sh"
    run "$name"
    expect "$name, first run" "$first_status" "$first_line"
    run "$name"
    expect "$name, second run" "$second_status" "$second_line"
done

# The runner changed: its kept run does not count.
printf 'echo "swept again"\n' >"$work/passes.sh"
run passes
expect "a changed runner" 0 "^swept again\$"

if ((failures > 0)); then
    exit 1
fi
echo "kept runs of a runner: kept when passed, never when failed or empty, made again when changed"
