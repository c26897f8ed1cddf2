#!/usr/bin/env bash
# Fuzzes the program's file readers with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer: builds the core library and the fuzz targets with clang in
# ./build-fuzz, then runs each target for the given number of seconds (default 30),
# starting from its seed corpus in fuzz/corpus/ and the inputs kept in fuzz/regressions/.
# A crash, a sanitizer report, a failed check, a hang of 20 s or 2 GB of memory is a
# finding: the input is written to build-fuzz/findings/<target>/ and the script fails.
# The targets run side by side, one per processor core (NOTAKAR_FUZZ_JOBS sets how many),
# each for the whole time given.
#   scripts/fuzz.sh [seconds] [target...]     targets: pool setup settings system timetable degree numbers
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(pool setup settings system timetable degree numbers)

source scripts/packages.sh
install_missing clang libclang-rt-14-dev
scripts/setup.sh >/dev/null # the packages of the normal build

cmake -S . -B build-fuzz -G Ninja -DNOTAKAR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g" -DNOTAKAR_WERROR="${NOTAKAR_WERROR:-OFF}" >/dev/null
cmake --build build-fuzz --parallel 2

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=0"

# Fuzzes one target; its exit status goes to build-fuzz/fuzz-<target>.status.
fuzz_one() {
    local name=$1 work="build-fuzz/corpus/$1" findings="build-fuzz/findings/$1"
    local corpora=("$work" "fuzz/corpus/$name")
    # Kept inputs are there once a finding has been mended.
    [ -d "fuzz/regressions/$name" ] && corpora+=("fuzz/regressions/$name")
    local status=0
    build-fuzz/fuzz/fuzz_$name -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -dict=fuzz/notakar.dict -artifact_prefix="$findings/" -print_final_stats=1 \
        "${corpora[@]}" >"build-fuzz/fuzz-$name.log" 2>&1 || status=$?
    echo "$status" >"build-fuzz/fuzz-$name.status"
}

jobs=${NOTAKAR_FUZZ_JOBS:-$(nproc)}
running=0
for name in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
    rm -f "build-fuzz/fuzz-$name.status"
    echo "=== fuzz_$name for ${seconds} s ==="
    fuzz_one "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

status=0
for name in "${targets[@]}"; do
    log="build-fuzz/fuzz-$name.log"
    echo "--- fuzz_$name ---"
    if [ "$(cat "build-fuzz/fuzz-$name.status" 2>/dev/null)" = 0 ]; then
        grep -E "^stat::number_of_executed_units|^Done" "$log" || true
    else
        status=1
        tail -60 "$log"
        echo "FINDING in fuzz_$name: keep the input from build-fuzz/findings/$name/ in fuzz/regressions/$name/"
    fi
done
exit "$status"
