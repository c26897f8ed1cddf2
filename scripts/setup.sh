#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only what is missing), then configures and
# builds everything in ./build. Used by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh
# qt6-translations-l10n: Qt's own dialogs in Turkish (qtbase_tr.qm); a test fails without it.
install_missing cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libsodium-dev \
                libgtest-dev fonts-dejavu-core locales poppler-utils qt6-translations-l10n

# NOTAKAR_WERROR=ON (as CI sets it) makes every compiler warning stop the build.
cmake -S . -B build -G Ninja -DNOTAKAR_WERROR="${NOTAKAR_WERROR:-OFF}"
cmake --build build --parallel "$(nproc)"
