#!/usr/bin/env bash
# Checks that HACKING.md and README.md name the Debian packages that packaging/debian_packages.txt
# lists for each preset (the list .ci/run installs from):
# - HACKING.md's table of presets has a row for every preset of the list, whose last cell names
#   exactly that preset's packages;
# - README.md's install line for the two commands at its top names the test preset's packages,
#   and its note on the Debian packages names each package of the package preset that the
#   programs' own build does not already need.
# Usage: packaging/check_package_lists.sh [source folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

failed=0
fail() {
    printf '%s\n' "$*" >&2
    failed=1
}
sorted() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort | tr '\n' ' '; }

declare -A listed
while IFS= read -r line; do
    [[ $line =~ ^([a-z0-9-]+):\ (.*)$ ]] || continue
    listed[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
done <packaging/debian_packages.txt

for preset in "${!listed[@]}"; do
    row=$(grep -E "^\| \`$preset\` \|" HACKING.md || true)
    if [[ -z $row ]]; then
        fail "HACKING.md: no row for the preset $preset"
        continue
    fi
    stated=$(sed -E 's/.*\| `([^`]*)` \|$/\1/' <<<"$row")
    if [[ $(sorted "$stated") != "$(sorted "${listed[$preset]}")" ]]; then
        fail "HACKING.md: $preset needs '${listed[$preset]}', its row says '$stated'"
    fi
done

readme_test=$(grep -oE '`apt-get install [^`]*`' README.md | head -n 1 | sed -E 's/`apt-get install (.*)`/\1/')
if [[ $(sorted "$readme_test") != "$(sorted "${listed[test]}")" ]]; then
    fail "README.md: the two commands need '${listed[test]}', its install line says '$readme_test'"
fi
for package in ${listed[package]}; do
    if [[ " ${listed[test]} " != *" $package "* ]] && ! grep -qE "apt-get install [^\`]*\b$package\b" README.md; then
        fail "README.md: the Debian packages need $package, which no install line names"
    fi
done

if ((failed)); then
    exit 1
fi
echo "HACKING.md and README.md name the packages of packaging/debian_packages.txt"
