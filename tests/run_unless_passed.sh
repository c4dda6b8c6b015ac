#!/usr/bin/env bash
# Runs a deterministic long check, a test executable whose result follows from what it runs on,
# unless that very check has passed before. A passed run is kept as a record named by a key: the
# SHA-256 of the executable, of every shared library it loads, of the processor's feature flags
# (the C library picks its cosine and string routines by them) and of the arguments. Any change
# of code, compiler, flags or library changes the key, and the check runs. FRESH_LONG_CHECKS=1
# runs it whatever is kept.
#
# usage: run_unless_passed.sh EXECUTABLE [ARGUMENT...]
# Records: ${XDG_CACHE_HOME:-$HOME/.cache}/fixed-point-iteration/passed-checks/KEY, each two
# lines: when the check passed, and its summary (GoogleTest's lines of the tests that passed).
set -uo pipefail

executable=$1
shift
records=${XDG_CACHE_HOME:-$HOME/.cache}/fixed-point-iteration/passed-checks

file_hash() {
    sha256sum <"$1" | cut -d ' ' -f 1
}

# One line for each part of the key, in a fixed order.
key_parts() {
    printf 'executable %s\n' "$(file_hash "$executable")"
    # ldd names the files the dynamic linker loads for the executable (none for a static one),
    # each by the path it resolves to.
    local library
    while read -r library; do
        printf 'library %s %s\n' "$(basename "$library")" "$(file_hash "$(readlink -f "$library")")"
    done < <(ldd "$executable" 2>/dev/null | grep -o '/[^ ]*' | sort -u)
    printf 'processor %s\n' "$(grep -m 1 '^flags' /proc/cpuinfo | tr -s ' \t' ' ')"
    printf 'argument %s\n' "$@"
}

key=$(key_parts "$@" | sha256sum | cut -d ' ' -f 1)
record=$records/$key

if [[ ${FRESH_LONG_CHECKS:-0} != 1 && -f $record ]]; then
    { read -r date && read -r summary; } <"$record"
    echo "already passed for this executable on $date: $summary"
    echo "key $key"
    exit 0
fi

echo "key $key: no passed run kept (or FRESH_LONG_CHECKS=1); running the check"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$executable" "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if ((status != 0)); then
    exit "$status"
fi
# A filter that matches nothing also ends with status 0: only a run that passed tests is kept.
summary=$(grep -E '^\[       OK \] ' "$log" | sed -E 's/^\[       OK \] //' | paste -sd ';' | sed 's/;/; /g')
if [[ -z $summary ]]; then
    echo "no test ran, nothing is kept"
    exit 1
fi
mkdir -p "$records"
kept=$(mktemp "$records/.kept.XXXXXX")
printf '%s\n%s\n' "$(date -u '+%Y-%m-%d %H:%M UTC')" "$summary" >"$kept"
mv "$kept" "$record"
echo "passed and kept under the key $key"
