#!/usr/bin/env bash
# Builds Notakar with its tests (installing what it needs) and runs every test twice: under
# the Turkish locale students run, whose decimal comma must not leak into how numbers are
# read and written, and under the C locale. Window tests run on Qt's offscreen platform, so
# no display is needed. Arguments go to both ctest runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

# The locales the tests switch to. When the machine lacks one of them, all are built from
# the sources of Debian's locales package into build/locales and found through LOCPATH;
# nothing on the system changes. /usr/lib/locale stays on the path for C.UTF-8, which Qt
# switches to under the C locale.
test_locales=(tr_TR de_DE en_US)
missing=0
for name in "${test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "$name.utf8" || missing=1
done
if [ "$missing" -eq 1 ]; then
    dir="$PWD/build/locales"
    mkdir -p "$dir"
    for name in "${test_locales[@]}"; do
        if [ ! -e "$dir/$name.UTF-8/LC_NUMERIC" ]; then
            echo "Building the locale $name.UTF-8 in $dir"
            # Exit code 1 only reports warnings about the locale source; the files are written.
            localedef -i "$name" -f UTF-8 "$dir/$name.UTF-8" || [ -e "$dir/$name.UTF-8/LC_NUMERIC" ]
        fi
    done
    export LOCPATH="$dir:/usr/lib/locale"
fi

status=0
echo "=== All tests under LANG=tr_TR.UTF-8 ==="
LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8 ctest --test-dir build --output-on-failure "$@" || status=1
echo "=== All tests under LC_ALL=C ==="
LANG=C LC_ALL=C ctest --test-dir build --output-on-failure "$@" || status=1
exit "$status"
