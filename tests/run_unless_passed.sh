#!/usr/bin/env bash
# Runs a deterministic test executable, one whose result follows from what it runs on, unless
# that very run has passed before. A passed run is kept as a record named by a key: the SHA-256
# of the executable, of the emulator that runs it (a cross build's qemu, node), of every shared library
# the executable or the emulator loads, of every file the run reads or starts (the programs, a
# folder of inputs), of the processor's feature flags (the C library picks its cosine and string
# routines by them), of the kernel's release where the run makes system calls that matter, of
# the shard it runs and of the arguments. Any change of code, compiler,
# flags, library, emulator or input changes the key, and the run is made. FRESH_CHECKS=1 makes
# it whatever is kept.
#
# usage: run_unless_passed.sh [--emulator WORD]... [--depends-on FILE_OR_FOLDER]...
#                             [--shard INDEX/TOTAL] [--runner SCRIPT [--runner-argument WORD]...]
#                             [--key-part TEXT]... [--key-environment NAME]...
#                             [--] EXECUTABLE [ARGUMENT...]
# The --emulator words, in order, are the emulator's command: its program, then its arguments.
# --shard runs only GoogleTest's shard INDEX (from 0) of TOTAL, so that the parts of a long
# executable run side by side; each part is kept on its own.
# --runner runs the bash SCRIPT, with its arguments, in front of the emulator and the executable
# (a check that runs the executable its own way, as the memory sweeps do); the script counts by
# its contents. A run that prints no GoogleTest result passes when it ends with status 0, and is
# kept with its last line.
# --key-part adds what the run depends on and no file shows (an emulator's package version);
# --key-environment NAME adds whether the variable NAME is set (a test that is skipped without
# it must not count for a run that has it).
# Records: ${XDG_CACHE_HOME:-$HOME/.cache}/fixed-point-iteration/passed-checks/KEY, each two
# lines: when the run passed, and its summary (the tests that passed).
set -uo pipefail

emulator=()
depends_on=()
shard=""
runner=()
key_texts=()
while (($# > 0)); do
    case $1 in
        --emulator) emulator+=("$2"); shift 2 ;;
        --depends-on) depends_on+=("$2"); shift 2 ;;
        --shard) shard=$2; shift 2 ;;
        --runner) runner=(bash "$2"); shift 2 ;;
        --runner-argument) runner+=("$2"); shift 2 ;;
        --key-part) key_texts+=("part $2"); shift 2 ;;
        --key-environment) key_texts+=("environment $2 $([[ -n ${!2:-} ]] && echo set || echo unset)"); shift 2 ;;
        --) shift; break ;;
        *) break ;;
    esac
done
executable=$1
shift
records=${XDG_CACHE_HOME:-$HOME/.cache}/fixed-point-iteration/passed-checks

file_hash() {
    sha256sum <"$1" | cut -d ' ' -f 1
}

# One line for each part of the key, in a fixed order.
key_parts() {
    printf 'executable %s\n' "$(file_hash "$executable")"
    local loaded=$executable
    if ((${#emulator[@]} > 0)); then
        loaded=$(command -v "${emulator[0]}")
        printf 'emulator %s %s\n' "${emulator[0]}" "$(file_hash "$(readlink -f "$loaded")")"
        printf 'emulator argument %s\n' "${emulator[@]:1}"
    fi
    # ldd names the files the dynamic linker loads for the executable, or for the emulator of a
    # static cross-built one (none for a static executable); each is hashed at the path it
    # resolves to and named by its own name.
    local library
    while read -r library; do
        printf 'library %s %s\n' "$(basename "$library")" "$(file_hash "$(readlink -f "$library")")"
    done < <(ldd "$loaded" 2>/dev/null | grep -o '/[^ ]*' | sort -u)
    # What the run reads or starts: every file at or below each given path, by its name there
    # and its contents (one sha256sum for all of them: a folder of inputs has hundreds).
    local given
    for given in "${depends_on[@]}"; do
        (cd "$(dirname "$given")" && find "$(basename "$given")" -type f -print0 | sort -z |
            xargs -0 -r sha256sum) | sed -E 's/^([0-9a-f]+)  /reads \1 /'
    done
    printf 'processor %s\n' "$(grep -m 1 '^flags' /proc/cpuinfo | tr -s ' \t' ' ')"
    # A run under an emulator makes its system calls through it to this kernel, and one that
    # starts programs or reads files depends on the kernel's pipes and files too.
    if ((${#emulator[@]} > 0 || ${#depends_on[@]} > 0 || ${#runner[@]} > 0)); then
        printf 'kernel %s\n' "$(uname -sr)"
    fi
    if [[ -n $shard ]]; then
        printf 'shard %s\n' "$shard"
    fi
    if ((${#runner[@]} > 0)); then
        printf 'runner %s\n' "$(file_hash "${runner[1]}")"
        printf 'runner argument %s\n' "${runner[@]:2}"
    fi
    if ((${#key_texts[@]} > 0)); then
        printf '%s\n' "${key_texts[@]}"
    fi
    printf 'argument %s\n' "$@"
}

key=$(key_parts "$@" | sha256sum | cut -d ' ' -f 1)
record=$records/$key

if [[ ${FRESH_CHECKS:-0} != 1 && -f $record ]]; then
    { read -r date && read -r summary; } <"$record"
    echo "already passed for this executable on $date: $summary"
    echo "key $key"
    exit 0
fi

echo "key $key: no passed run kept (or FRESH_CHECKS=1); running $(basename "$executable")"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if [[ -n $shard ]]; then
    export GTEST_SHARD_INDEX=${shard%/*} GTEST_TOTAL_SHARDS=${shard#*/}
fi
"${runner[@]}" "${emulator[@]}" "$executable" "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if ((status != 0)); then
    exit "$status"
fi
# GoogleTest takes its shard from the environment, which a WebAssembly executable does not see:
# a shard that ran every test would be kept as if it were one part.
if [[ -n $shard ]] && ! grep -q '^Note: This is test shard' "$log"; then
    echo "GoogleTest ran no shard (it did not see GTEST_SHARD_INDEX), nothing is kept"
    exit 1
fi
# A filter that matches nothing also ends with status 0: only a run that passed tests is kept;
# a runner's check that is no GoogleTest executable passes by its status, and says how by its
# last line.
passed=$(grep -E '^\[       OK \] ' "$log" | sed -E 's/^\[       OK \] //')
if [[ -z $passed && ${#runner[@]} -gt 0 ]] && ! grep -q '^\[==========\]' "$log"; then
    passed=$(tail -n 1 "$log")
fi
if [[ -z $passed ]]; then
    echo "no test ran, nothing is kept"
    exit 1
fi
count=$(wc -l <<<"$passed")
if ((count <= 4)); then
    summary=$(paste -sd ';' <<<"$passed" | sed 's/;/; /g')
else
    summary="$count tests passed"
fi
mkdir -p "$records"
kept=$(mktemp "$records/.kept.XXXXXX")
printf '%s\n%s\n' "$(date -u '+%Y-%m-%d %H:%M UTC')" "$summary" >"$kept"
mv "$kept" "$record"
echo "passed and kept under the key $key"
