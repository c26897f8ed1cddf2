#!/usr/bin/env bash
# Builds Notakar and takes a picture of every window under a virtual X display (xvfb),
# into the folder given (default: docs/screenshots); then the larger-text pictures at 200 %
# (QT_SCALE_FACTOR=2), on a screen of 1366 × 768, where the larger windows scroll.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/packages.sh
install_missing xvfb xauth
xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/notakar_screenshots "${1:-docs/screenshots}"
xvfb-run -a -s "-screen 0 1366x768x24" env QT_SCALE_FACTOR=2 build/tools/notakar_screenshots "${1:-docs/screenshots}"
