#!/usr/bin/env bash
# Proves the Debian package on a fresh Debian 12: builds notakar_<version>_<arch>.deb,
# makes a minimal bookworm system in a folder (debootstrap), installs the package there
# with `apt-get install ./notakar_*.deb` and nothing else of ours, then starts the program
# the way the desktop menu does (`gio launch` on the installed launcher) under a virtual
# display, and checks that its window appears. Types a course into the first row and runs
# the midterm-final evaluation; leaves build-deb/fresh-start.png, a screenshot of it.
# Needs root (debootstrap and chroot) and a Debian mirror in the machine's apt sources
# (scripts/apt-mirror.sh finds it).
#
# Optional argument: the folder for the fresh system (default build-deb/root; reused when
# it already holds a system, so a second run skips the download).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/apt-mirror.sh

[ "$(id -u)" -eq 0 ] || { echo "deb-check.sh needs root (debootstrap, chroot)" >&2; exit 1; }
install_missing cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libsodium-dev \
    dpkg-dev file debootstrap

build=build-deb
root=${1:-$build/root}
# The fresh system comes from the mirror this machine's apt uses.
mirror=$(apt_mirror bookworm)

# 1. The package, built without the tests: only what a student installs.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel 2 --target notakar
rm -f "$build"/notakar_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/notakar_*.deb)
echo "Package: $deb"
dpkg-deb -f "$deb" Depends
# The main window's caption carries the version the package was built with.
caption="KiLoVa Corp. Notakar v$(dpkg-deb -f "$deb" Version | cut -d- -f1)"

# 2. A fresh Debian 12 with nothing but its minimal base.
if [ ! -x "$root/usr/bin/apt-get" ]; then
    rm -rf "$root"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >/dev/null
fi
mounted=()
cleanup() {
    local m
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" || true; done
}
trap cleanup EXIT
for m in proc sys dev dev/pts; do
    mount --bind "/$m" "$root/$m"
    mounted+=("$root/$m")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

# 3. Install it as a student would; apt-get fetches what the package depends on.
in_root apt-get update -qq
in_root apt-get remove -y -qq notakar >/dev/null 2>&1 || true
in_root apt-get install -y -qq "/tmp/$(basename "$deb")"
# The tools of this check only: a display, the desktop's launcher command, window lookup.
in_root apt-get install -y -qq xvfb xauth libglib2.0-bin xdotool imagemagick >/dev/null

launcher=/usr/share/applications/io.github.notakar.Notakar.desktop
in_root test -f "$launcher"
in_root test -f /usr/share/icons/hicolor/scalable/apps/io.github.notakar.Notakar.svg

# 4. Start it from the menu entry, as a fresh user with an empty home, and wait for the
#    main window (after the splash) to be on screen.
cat > "$root/tmp/start-from-menu.sh" <<EOF
#!/bin/sh
set -e
export HOME=\$(mktemp -d)
gio launch $launcher &
for i in \$(seq 1 60); do
    if xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1; then
        sleep 6 # the splash hands over to the main window after four seconds
        # A course typed into the first row, then Alt+F (midterm-final evaluation).
        window=\$(xdotool search --onlyvisible --name "^$caption\$" | head -1)
        xdotool windowfocus --sync "\$window"
        xdotool key BackSpace type --delay 40 "4"
        for text in "Fizik I" "45" "70"; do
            xdotool key Tab type --delay 40 "\$text"
        done
        xdotool key alt+f
        sleep 1
        import -window root /tmp/fresh-start.png
        pgrep -x notakar >/dev/null
        echo "The main window is on screen; drive C: \$(find \$HOME -maxdepth 4 -name drive_c)"
        pkill -x notakar
        exit 0
    fi
    sleep 0.5
done
echo "No main window within 30 s" >&2
exit 1
EOF
chmod +x "$root/tmp/start-from-menu.sh"
in_root xvfb-run -a -s "-screen 0 1024x768x24" /tmp/start-from-menu.sh
cp "$root/tmp/fresh-start.png" "$build/fresh-start.png"
echo "Installed and started on a fresh Debian 12: $build/fresh-start.png"
