#!/usr/bin/env bash
# Checks the packages in build-packages/ as their users meet them, after
#   cmake --workflow --preset package   (and package-windows, package-aarch64, package-armhf, package-web)
# - the Debian packages pass lintian without errors or warnings;
# - the amd64 package installs with dpkg -i (this needs root), both programs run from PATH and
#   print the figures below, both manual pages pass mandoc's lint and show with man, and
#   dpkg -r removes it all again;
# - the arm64 and armhf packages are for their architecture, need no other package, and their
#   programs print the figures under qemu;
# - every Debian package's copyright file names the MIT licence;
# - the Windows ZIP holds both programs, LIESMICH.txt and LICENSE.txt (plain ASCII, CR LF), and the
#   programs, unpacked alone, print the figures under wine;
# - the web ZIP holds index.html, LIESMICH.txt and LICENSE.txt (plain ASCII, CR LF), and its page,
#   unpacked alone and opened from disk in headless Chromium, passes the page's browser test
#   (web/tests/page_test.mjs, against the native programs in build/); where TESTED_PAGE names a
#   page that passed that test in both browsers in this same run (CI sets it), a ZIP's page that
#   is the same file byte for byte is not tested a second time;
# - README.md gives the packages' sizes and Debian dependencies as built (check_readme_figures.sh);
# - the source tarball holds LICENSE, and builds and tests with the README's two commands.
set -euo pipefail
cd "$(dirname "$0")/.."

root=$PWD
packages=$root/build-packages
name=fixed-point-iteration
version=$(sed -n 's/^project([a-z_]* VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
export WINEDEBUG=${WINEDEBUG:--all}
work=$(mktemp -d)
web_zip_test=""  # the browser test of the ZIP's page, while it runs
trap 'if [[ -n $web_zip_test ]]; then kill "$web_zip_test" 2>/dev/null || true; fi; rm -rf "$work"' EXIT

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}

# The programs and the figures every package must print: each program's sample run, from the
# list of programs (programs.cmake).
programs=()
declare -A answers figures
while IFS=$'\t' read -r program start count printed function; do
    programs+=("$program")
    answers[$program]="$start"$'\n'"$count"$'\n'
    if [[ -n $function ]]; then
        answers[$program]="$function"$'\n'"${answers[$program]}"
    fi
    figures[$program]=$printed
done < <(cmake -P "$root/cmake/print_program_samples.cmake")
((${#programs[@]} > 0)) || fail "no programs in programs.cmake"

# expect_figures program command...: runs the command, answering as the program's figures say,
# and fails unless it ends with status 0 and its result lines are those figures.
expect_figures() {
    local program=$1
    shift
    local output printed
    output=$(printf '%s' "${answers[$program]}" | "$@" | tr -d '\r') || fail "$* ended with status $?"
    printed=$(sed -n 's/^\(-\{0,1\}[0-9][0-9]*\.[0-9]*\) $/\1/p' <<<"$output" | paste -s -d ' ')
    if [[ $printed != "${figures[$program]}" ]]; then
        fail "$* printed"$'\n'"$output"$'\n'"expected the result lines ${figures[$program]}"
    fi
    echo "  $*: $printed"
}

echo "lintian"
lintian --fail-on error,warning "$packages"/*.deb

echo "the licence: MIT in every Debian package's copyright file"
for deb in "$packages"/*.deb; do
    dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/$name/copyright | grep -qx 'License: MIT' ||
        fail "$deb: its copyright file names no MIT licence"
done

echo "amd64: dpkg -i, run from PATH, the manual pages, dpkg -r"
dpkg -i "$packages/${name}_${version}_amd64.deb"
hash -r
for program in "${programs[@]}"; do
    [[ $(command -v $program) == /usr/bin/$program ]] || fail "dpkg -i did not install /usr/bin/$program"
    expect_figures $program $program
    page=$(man -w $program)
    [[ $page == /usr/share/man/man1/$program.1.gz ]] || fail "man finds $page for $program"
    mandoc -T lint "$page" || fail "mandoc -T lint: $page"
    man $program | grep -q "^ *$program - die Iteration" || fail "man $program shows no NAME line"
    echo "  $page: lint clean, shown by man"
done
dpkg -r $name
hash -r
for program in "${programs[@]}"; do
    if command -v $program; then
        fail "dpkg -r left $program behind"
    fi
done

for target in arm64:qemu-aarch64 armhf:qemu-arm; do
    architecture=${target%%:*}
    emulator=${target#*:}
    echo "$architecture: unpacked, run under $emulator"
    deb=$packages/${name}_${version}_$architecture.deb
    [[ $(dpkg-deb -f "$deb" Architecture) == "$architecture" ]] || fail "$deb: wrong architecture"
    [[ -z $(dpkg-deb -f "$deb" Depends) ]] || fail "$deb: depends on other packages"
    dpkg-deb -x "$deb" "$work/$architecture"
    for program in "${programs[@]}"; do
        expect_figures $program "$emulator" "$work/$architecture/usr/bin/$program"
    done
done

# Unpacks the ZIP build-packages/$name-$version-<suffix>.zip into $work and checks that it holds
# exactly the files listed, its LIESMICH.txt and LICENSE.txt plain ASCII with CR LF line ends and
# the licence our own.
unpack_zip() {
    local suffix=$1 listing=$2 text
    local folder=$work/$name-$version-$suffix
    (cd "$work" && cmake -E tar xf "$packages/$name-$version-$suffix.zip")
    [[ $(LC_ALL=C ls "$folder") == "$listing" ]] || fail "the $suffix ZIP holds:" "$(ls "$folder")"
    for text in LIESMICH.txt LICENSE.txt; do
        if LC_ALL=C grep -q '[^[:print:][:space:]]' "$folder/$text"; then
            fail "$folder/$text is not plain ASCII"
        fi
        [[ $(grep -c $'\r$' "$folder/$text") == $(wc -l <"$folder/$text") ]] ||
            fail "$folder/$text has lines without CR LF"
    done
    cmp <(tr -d '\r' <"$folder/LICENSE.txt") "$root/LICENSE" || fail "$folder/LICENSE.txt is not the licence"
}

echo "Windows x64: ZIP unpacked, run under wine"
unpack_zip win64 "$(printf '%s\n' LICENSE.txt LIESMICH.txt "${programs[@]/%/.exe}" | LC_ALL=C sort)"
windows=$work/$name-$version-win64
for program in "${programs[@]}"; do
    expect_figures $program wine "$windows/$program.exe"
done

echo "web page: ZIP unpacked, the page in headless Chromium (beside the source tarball's build) unless tested"
unpack_zip web $'LICENSE.txt\nLIESMICH.txt\nindex.html'
web=$work/$name-$version-web
# The browser test mostly waits for the page: it runs while the source tarball builds, and its
# result is taken at the end. A page that passed it already in this run, the same file, passes.
native_programs=()
for program in "${programs[@]}"; do
    [[ -f $root/$program/page_entry.js ]] || continue  # not on the page
    native_programs+=(--program "$program=$root/build/$program/$program")
done
if [[ -n ${TESTED_PAGE:-} ]] && cmp -s "$web/index.html" "$TESTED_PAGE"; then
    echo "  index.html: the same bytes as $TESTED_PAGE, whose browser test passed in this run"
else
    node "$root/web/tests/page_test.mjs" --browser chromium --page "$web/index.html" "${native_programs[@]}" \
        >"$work/web_zip_test.log" 2>&1 &
    web_zip_test=$!
fi

echo "README.md: the packages' sizes and Debian dependencies"
packaging/check_readme_figures.sh

echo "source tarball: the README's two commands"
tar -xzf "$packages/$name-$version-Source.tar.gz" -C "$work"
cd "$work/$name-$version-Source"
cmp LICENSE "$root/LICENSE" || fail "the source tarball holds no LICENSE"
# Where the compilations go through ccache (CI), the unpacked folder is its base: the same
# relative paths and flags as in the clone find the clone's compilations.
export CCACHE_BASEDIR=$PWD
readme_commands=$(sed -n '/^```sh$/,/^```$/{/^```/d;p}' README.md | head -n 2)
expect_figures attractor bash -c "$(sed -n 1p <<<"$readme_commands")"
bash -c "$(sed -n 2p <<<"$readme_commands")"

if [[ -n $web_zip_test ]]; then
    echo "web page: the ZIP's page in headless Chromium, its result"
    web_zip_status=0
    wait "$web_zip_test" || web_zip_status=$?
    web_zip_test=""
    if ((web_zip_status != 0)); then
        cat "$work/web_zip_test.log"
        fail "the web ZIP's page fails its browser test"
    fi
fi
