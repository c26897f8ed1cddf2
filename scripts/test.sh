#!/usr/bin/env bash
# Builds Notakar with its tests (installing what it needs) and runs every test twice: under
# the Turkish locale students run, whose decimal comma must not leak into how numbers are
# read and written, and under the C locale. The slow tests (label slow), which do the same
# under every locale, run only in the first. Window tests run on Qt's offscreen platform, so
# no display is needed; tests run side by side, one per processor core. Arguments go to both
# ctest runs (e.g. -L core for the quick ones only).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# What the test of the accessible tree needs: an X server, a session bus, the AT-SPI bus and
# its Python client.
source scripts/packages.sh
install_missing at-spi2-core python3-pyatspi xvfb xauth dbus
# What the test of the spoken results needs: Orca itself, speech-dispatcher (its generic
# module writes what Orca says into a file) and xdotool for the keys; the test of the told
# positions reads the windows' places with xwininfo (x11-utils). Where they cannot be
# installed, those tests are skipped and say why.
install_missing orca speech-dispatcher xdotool x11-utils \
    || echo "Orca, speech-dispatcher, xdotool or x11-utils could not be installed: a11y_orca_speech_test, a11y_orca_degree_test and a11y_atspi_positions_*_test will be skipped"
export QT_QPA_PLATFORM=offscreen

source scripts/locales.sh

status=0
echo "=== All tests under LANG=tr_TR.UTF-8 ==="
LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8 ctest --test-dir build --output-on-failure -j "$(nproc)" "$@" \
    || status=1
echo "=== All tests but the slow ones under LC_ALL=C ==="
LANG=C LC_ALL=C ctest --test-dir build --output-on-failure -j "$(nproc)" -LE slow "$@" || status=1
exit "$status"
