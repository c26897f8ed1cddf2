#!/usr/bin/env bash
# Builds and runs the benchmarks (installing what they need): the core commands through
# Google Benchmark, the window commands through the windows, then start-up time and peak memory beside a bare Qt window, under a
# virtual X display (xvfb). Optional argument: the number of starts of each (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh
install_missing cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libsodium-dev libgtest-dev \
    libbenchmark-dev xvfb xauth fonts-dejavu-core

cmake -S . -B build -G Ninja -DNOTAKAR_BENCHMARKS=ON >/dev/null
cmake --build build --parallel 2 --target notakar_core_bench notakar_window_bench notakar_startup_bench

echo "=== Core commands ==="
build/bench/notakar_core_bench
echo
echo "=== Window commands ==="
xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/notakar_window_bench
echo
echo "=== Start-up ==="
xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/notakar_startup_bench "${1:-20}"
