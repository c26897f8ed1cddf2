#!/usr/bin/env bash
# Builds Notakar with its tests (installing what it needs) and runs every test.
# Window tests run on Qt's offscreen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure "$@"
