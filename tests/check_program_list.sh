#!/usr/bin/env bash
# check_program_list.sh: the configuration reads the list of programs (cmake/program_list.cmake)
# and refuses a malformed entry with a message that names the program and the fault. Each row:
# why, the entry, and a piece of what CMake must print (a refusal stops it with status 1, a
# warning lets it go on with status 0).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

good='TITLE "neu x = x/2 + 1/x" STEP newton_step SAMPLE 1 2 FIGURES 1.500000 1.416667
    PICTURE 1 2 "x/2 + 1/x" 1 2 DESCRIPTION "a line" LIESMICH "eine Zeile."'
failures=0
# check WHY EXPECTED_STATUS EXPECTED_TEXT ENTRY
check() {
    local why=$1 status=$2 expected=$3 entry=$4
    printf '%s\n' "$entry" >"$work/programs.cmake"
    local output actual=0
    output=$(cmake -D PROGRAM_LIST_FILE="$work/programs.cmake" -P "$root/cmake/program_list.cmake" 2>&1) ||
        actual=$?
    if [[ $actual -ne $status || $output != *"$expected"* ]]; then
        printf 'FAILED: %s: status %s (expected %s), output:\n%s\n(expected to contain: %s)\n' \
            "$why" "$actual" "$status" "$output" "$expected"
        failures=$((failures + 1))
    fi
}

check 'a good entry is read' 0 '' "program(newton $good)"
check 'a ; in a LIESMICH sentence' 1 'newton: "0.5; dann" holds a ;' \
    "program(newton ${good/eine Zeile./0.5; dann})"
check 'a ; in a DESCRIPTION' 1 'holds a ;' "program(newton ${good/a line/a;b})"
check 'FIGURES not yet known: a warning with the command that prints them' 0 \
    "printf '1\\n2\\n' | ./build-programs/newton/newton" \
    "program(newton ${good/FIGURES 1.500000 1.416667/FIGURES})"
check 'fewer FIGURES than steps' 1 '2 steps need as many FIGURES' \
    "program(newton ${good/FIGURES 1.500000 1.416667/FIGURES 1.500000})"
check 'a title without its equation' 1 'the TITLE names the equation' \
    "program(newton ${good/neu x = x\/2 + 1\/x/Newton})"
check 'no STEP' 1 'newton has no STEP' "program(newton ${good/STEP newton_step/})"
check 'a title with a quotation mark' 1 'printable ASCII' "program(newton ${good/neu x/neu \\\" x})"

if ((failures > 0)); then
    echo "$failures of the list's checks failed"
    exit 1
fi
echo "every malformed entry was refused as it should be"
