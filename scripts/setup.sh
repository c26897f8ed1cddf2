#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only what is missing), then configures and
# builds everything in ./build. Used by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh
install_missing cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libsodium-dev \
                libgtest-dev fonts-dejavu-core locales poppler-utils

cmake -S . -B build -G Ninja
cmake --build build --parallel "$(nproc)"
