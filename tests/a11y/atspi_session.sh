#!/usr/bin/env bash
# Runs a command as a screen reader's session sees it: on a private X server and a private
# session bus with the AT-SPI accessibility bus started on it, Qt's accessibility switched on
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), on the xcb platform and a temporary drive C. Exits 77
# (skipped) when at-spi2-core, python3-pyatspi, xvfb, xauth or dbus are missing.
# Usage: atspi_session.sh COMMAND [ARGUMENT...]
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher

if [ "${1:-}" = --inside ]; then
    # In the session bus: the accessibility bus first (it starts its registry), then the command.
    shift
    "$launcher" --launch-immediately &
    launcher_pid=$!
    status=0
    "$@" || status=$?
    kill "$launcher_pid" 2>/dev/null || true
    exit "$status"
fi

[ $# -ge 1 ] || { echo "usage: atspi_session.sh COMMAND [ARGUMENT...]" >&2; exit 2; }
for tool in xvfb-run xauth dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x "$launcher" ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

drive="$(mktemp -d)"
trap 'rm -rf "$drive"' EXIT
export NOTAKAR_DRIVE_C="$drive" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NOTAKAR_TEST_ON_DISPLAY=1
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" --inside "$@"
