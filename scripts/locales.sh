# Sourced by the test scripts. The locales the tests switch to: when the machine lacks one of them, all are built from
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

