#!/usr/bin/env bash
# Fuzzes the program's file readers with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer: builds the core library and the fuzz targets with clang in
# ./build-fuzz, then runs each target for the given number of seconds (default 30),
# starting from its seed corpus in fuzz/corpus/ and the inputs kept in fuzz/regressions/.
# A crash, a sanitizer report, a failed check, a hang of 20 s or 2 GB of memory is a
# finding: the input is written to build-fuzz/findings/<target>/ and the script fails.
#   scripts/fuzz.sh [seconds] [target...]     targets: pool setup settings system timetable numbers
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(pool setup settings system timetable numbers)

source scripts/packages.sh
install_missing clang libclang-rt-14-dev
scripts/setup.sh >/dev/null # the packages of the normal build

cmake -S . -B build-fuzz -G Ninja -DNOTAKAR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g" >/dev/null
cmake --build build-fuzz --parallel 2

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=0"
status=0
for name in "${targets[@]}"; do
    work="build-fuzz/corpus/$name"
    findings="build-fuzz/findings/$name"
    mkdir -p "$work" "$findings"
    log="build-fuzz/fuzz-$name.log"
    echo "=== fuzz_$name for ${seconds} s ==="
    corpora=("$work" "fuzz/corpus/$name")
    # Kept inputs are there once a finding has been mended.
    [ -d "fuzz/regressions/$name" ] && corpora+=("fuzz/regressions/$name")
    if build-fuzz/fuzz/fuzz_$name -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
            -dict=fuzz/notakar.dict -artifact_prefix="$findings/" -print_final_stats=1 \
            "${corpora[@]}" >"$log" 2>&1; then
        grep -E "^stat::number_of_executed_units|^Done" "$log" || true
    else
        status=1
        tail -60 "$log"
        echo "FINDING in fuzz_$name: keep the input from $findings/ in fuzz/regressions/$name/"
    fi
done
exit "$status"
