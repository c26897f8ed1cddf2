#!/usr/bin/env bash
# Builds the program with its tests under AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-asan and runs the tests once, under the Turkish locale, side by side. Any
# sanitizer report ends the test that made it with a failure. The slow tests (label slow)
# run once per CI run, in scripts/test.sh: the disk full at every byte repeats, thousands of
# times, the failing saves that the file tests here run once each.
# Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
export QT_QPA_PLATFORM=offscreen
source scripts/locales.sh

# -O1 keeps the build and the tests quick enough; the sanitizers see the same faults.
cmake -S . -B build-asan -G Ninja -DNOTAKAR_SANITIZE=ON -DCMAKE_BUILD_TYPE=None \
      -DCMAKE_CXX_FLAGS="-O1 -g" -DNOTAKAR_WERROR="${NOTAKAR_WERROR:-OFF}"
cmake --build build-asan --parallel 2

# The file tests preload a small library of their own (tests/support/FailingCallsShim.c)
# ahead of the sanitizer's runtime; verify_asan_link_order=0 lets them.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:verify_asan_link_order=0${NOTAKAR_ASAN_EXTRA:+:$NOTAKAR_ASAN_EXTRA}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Leaks the C library keeps on purpose are listed there; anything else still fails.
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
echo "=== All tests under AddressSanitizer and UndefinedBehaviorSanitizer, LANG=tr_TR.UTF-8 ==="
LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8 ctest --test-dir build-asan --output-on-failure -j "$(nproc)" \
    -LE slow "$@"
