#!/usr/bin/env bash
# Runs every test of one GoogleTest executable in a single start of its emulator (wine pays about
# 2.5 s for each start), with GoogleTest's own runner, which prints each test and names every one
# that failed; the results also go to XML_FILE. A
# start that ends before the runner printed anything (wine has ended a process at its start,
# without output, about once in 180 starts) is made once more, and this script says so in a
# line beginning "restarted:".
#
# usage: run_whole_test_program.sh XML_FILE EMULATOR... EXECUTABLE
set -uo pipefail

xml_file=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT

for attempt in 1 2; do
    "$@" "--gtest_output=xml:$xml_file" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    if grep -q '^\[==========\]' "$log" || ((attempt == 2)); then
        break
    fi
    echo "restarted: ${*: -1} ended with status $status before its first line; starting it once more"
done
if ((status == 0)) && ! grep -q '^\[  PASSED  \] [1-9]' "$log"; then
    echo "no test passed"
    exit 1
fi
exit "$status"
