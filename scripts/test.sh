#!/usr/bin/env bash
# Builds Notakar with its tests (installing what it needs) and runs every test twice: under
# the Turkish locale students run, whose decimal comma must not leak into how numbers are
# read and written, and under the C locale. Window tests run on Qt's offscreen platform, so
# no display is needed. Arguments go to both ctest runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# What the test of the accessible tree needs: an X server, a session bus, the AT-SPI bus and
# its Python client.
source scripts/packages.sh
install_missing at-spi2-core python3-pyatspi xvfb xauth dbus
export QT_QPA_PLATFORM=offscreen

source scripts/locales.sh

status=0
echo "=== All tests under LANG=tr_TR.UTF-8 ==="
LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8 ctest --test-dir build --output-on-failure "$@" || status=1
echo "=== All tests under LC_ALL=C ==="
LANG=C LC_ALL=C ctest --test-dir build --output-on-failure "$@" || status=1
exit "$status"
