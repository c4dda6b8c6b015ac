#!/usr/bin/env bash
# Checks what README.md says of the packages against the packages in build-packages/:
# - each size in the table of packages (and the page's size) lies within 5 % of the built file's;
# - the amd64 package's Depends field is the one the README quotes, and the arm64 and armhf
#   packages have none.
# Run after the five package presets (check_packages.sh calls it).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=build-packages
failed=0

fail() {
    printf '%s\n' "$*" >&2
    failed=1
}

# within_five_percent FILE KIB: the size README gives against the file's.
within_five_percent() {
    local file=$1 stated=$2 actual
    actual=$((($(stat -c %s "$file") + 1023) / 1024))  # rounded up, as ls -l --block-size=K shows it
    if ((actual * 100 < stated * 95 || actual * 100 > stated * 105)); then
        fail "README.md: $(basename "$file") is $stated KiB there, $actual KiB built"
    else
        echo "  $(basename "$file"): $stated KiB in README.md, $actual KiB built"
    fi
}

echo "package sizes in README.md"
# Rows of the table: `command` | `package` [and ... `package`] | N KiB[, N KiB]
while IFS= read -r row; do
    mapfile -t files < <(grep -oE '`[^`]+\.(zip|deb|tar\.gz)`' <<<"$row" | tr -d '`')
    mapfile -t sizes < <(grep -oE '[0-9]+ KiB' <<<"$row" | cut -d ' ' -f 1)
    if ((${#files[@]} != ${#sizes[@]})); then
        fail "README.md: a row names ${#files[@]} packages and ${#sizes[@]} sizes: $row"
        continue
    fi
    for index in "${!files[@]}"; do
        within_five_percent "$packages/${files[index]}" "${sizes[index]}"
    done
done < <(grep -E '^\| `cmake --workflow --preset package' README.md)

# The page: "`index.html` (N KB)".
stated_page=$(grep -oE '`index.html` \([0-9]+ KiB\)' README.md | grep -oE '[0-9]+' | head -n 1)
unzip -p "$packages"/fixed-point-iteration-*-web.zip "*/index.html" >"$packages/.index.html"
within_five_percent "$packages/.index.html" "$stated_page"
rm -f "$packages/.index.html"

echo "Debian dependencies in README.md"
stated_depends=$(grep -oE 'Depends: `[^`]*`' README.md | head -n 1 | sed -E 's/Depends: `(.*)`/\1/')
for deb in "$packages"/*.deb; do
    depends=$(dpkg-deb -f "$deb" Depends)
    case $deb in
        *_amd64.deb) expected=$stated_depends ;;
        *) expected="" ;;
    esac
    if [[ $depends != "$expected" ]]; then
        fail "$(basename "$deb"): Depends '$depends', README.md says '$expected'"
    else
        echo "  $(basename "$deb"): Depends '${depends}'"
    fi
done
exit "$failed"
