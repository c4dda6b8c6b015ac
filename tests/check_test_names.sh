#!/usr/bin/env bash
# Every test's name fits a line of ctest's output: "NNN/NNN Test #NNN: NAME ...   Passed  NN.NN sec"
# stays within 120 characters when no name is longer than 78 (ctest pads every line to its
# longest name). Usage: check_test_names.sh BUILD_FOLDER
set -euo pipefail
longest=78
names=$(ctest --test-dir "$1" -N | sed -nE 's/^ *Test +#[0-9]+: //p')
too_long=$(awk -v longest=$longest 'length > longest' <<<"$names")
if [[ -n $too_long ]]; then
    echo "test names longer than $longest characters:" >&2
    echo "$too_long" >&2
    exit 1
fi
echo "$(wc -l <<<"$names") test names, none longer than $longest characters"
