#!/usr/bin/env bash
# Every source includes what it uses. The normal build reads the common Qt headers once
# through a precompiled header and compiles eight sources as one (unity), and either hides
# an include a file lacks; this builds into ./build-hygiene with neither, so that each
# source, the tests' too, is compiled on its own with only what it includes. It compiles
# only, without optimisation: nothing is linked or run, which keeps it cheap. A missing
# include, like any warning, stops it (NOTAKAR_WERROR).
#   scripts/include-hygiene.sh
# NOTAKAR_JOBS: build jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${NOTAKAR_JOBS:-$(nproc)}

# A build type of its own with no flags: no optimisation and no debug information to make.
cmake -S . -B build-hygiene -G Ninja -DNOTAKAR_WERROR=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
      -DNOTAKAR_UNITY_BUILD=OFF -DCMAKE_BUILD_TYPE=Hygiene >/dev/null
# The objects of what the build makes (moc and the include check run before them), not
# the programs a test compiles to see them fail to compile.
mapfile -t objects < <(ninja -C build-hygiene -t inputs all | grep '\.o$')
echo "Compiling ${#objects[@]} sources one by one, without precompiled headers"
ninja -C build-hygiene -j "$jobs" "${objects[@]}"
