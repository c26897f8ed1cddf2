#!/usr/bin/env bash
# Runs a command as a screen reader's session sees it: on a private X server and a private
# session bus with the AT-SPI accessibility bus started on it, Qt's accessibility switched on
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), on the xcb platform and a temporary drive C. Exits 77
# (skipped) when at-spi2-core, python3-pyatspi, xvfb or dbus are missing.
# Usage: atspi_session.sh COMMAND [ARGUMENT...]
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher

if [ "${1:-}" = --inside ]; then
    # In the session bus: the accessibility bus first (it starts its registry), then the command.
    shift
    "$launcher" --launch-immediately &
    launcher_pid=$!
    # Qt asks the session bus for the accessibility bus once, at its start: the command
    # starts only once the launcher has taken its name (the guard only ends a launcher
    # that never comes up).
    for _ in $(seq 300); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
        kill -0 "$launcher_pid" 2>/dev/null || break
        sleep 0.1
    done
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
        || { echo "the accessibility bus did not start"; exit 1; }
    status=0
    "$@" || status=$?
    kill "$launcher_pid" 2>/dev/null || true
    exit "$status"
fi

[ $# -ge 1 ] || { echo "usage: atspi_session.sh COMMAND [ARGUMENT...]" >&2; exit 2; }
for tool in Xvfb dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x "$launcher" ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

scratch="$(mktemp -d)"
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && { kill "$xvfb_pid"; wait "$xvfb_pid"; } 2>/dev/null; rm -rf "$scratch"' EXIT
# The server picks a free display itself and names it once it is ready, so that runs side
# by side never take the same one. -noreset: without it the server starts over when its
# first client (the accessibility bus publishing its address) leaves, and a program that
# connects in that moment is refused.
Xvfb -noreset -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 300); do
    [ -s "$scratch/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log"; echo "the virtual display did not start"; exit 1; }

mkdir "$scratch/drive_c"
export DISPLAY=":$(cat "$scratch/display")" NOTAKAR_DRIVE_C="$scratch/drive_c" QT_QPA_PLATFORM=xcb \
       QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NOTAKAR_TEST_ON_DISPLAY=1
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
dbus-run-session -- "$0" --inside "$@"
