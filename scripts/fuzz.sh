#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the settings file and the Daytime answer reader with libFuzzer (clang, with
# AddressSanitizer and UndefinedBehaviorSanitizer), both at once, one per core.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     default: 600 seconds, targets settings daytime
#
# Each run starts from the committed corpus fuzz/corpus/<target> and keeps what it finds in
# build-fuzz/corpus/<target>; a crash, hang or sanitizer report stops it and leaves the input
# in build-fuzz/artifacts/<target>/ (replay it with build-fuzz/fuzz/fuzz_<target> FILE). To
# grow the committed corpus with inputs that add coverage, keep it small:
#   build-fuzz/fuzz/fuzz_<target> -merge=1 fuzz/corpus/<target> build-fuzz/corpus/<target>
# The normal test run replays the committed corpora without clang (CTest fuzz_*_replay).
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
targets=${*:-settings daytime}

scripts/install-deps.sh clang libclang-rt-14-dev
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHORAVIA_BUILD_FUZZ=ON -DHORAVIA_BUILD_TESTS=OFF -DHORAVIA_BUILD_BENCH=OFF >/dev/null
for target in $targets; do
    cmake --build build-fuzz --target "fuzz_$target"
done

# Qt keeps some allocations for the life of the process; only a leak inside one input counts.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
pids=""
for target in $targets; do
    mkdir -p "build-fuzz/corpus/$target" "build-fuzz/artifacts/$target"
    echo "fuzzing $target for $seconds s: log in build-fuzz/fuzz-$target.log"
    build-fuzz/fuzz/"fuzz_$target" "build-fuzz/corpus/$target" "fuzz/corpus/$target" \
        -dict="fuzz/$target.dict" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -max_len=4096 -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target/" \
        >"build-fuzz/fuzz-$target.log" 2>&1 &
    pids="$pids $!"
done

status=0
for pid in $pids; do
    wait "$pid" || status=1
done
for target in $targets; do
    echo "== $target"
    grep -E '^#[0-9]+[[:space:]]+(DONE|INITED)|^stat::|ERROR|SUMMARY|Test unit written' \
        "build-fuzz/fuzz-$target.log" || true
    echo "corpus: $(find "build-fuzz/corpus/$target" -type f | wc -l) new inputs," \
        "artifacts: $(find "build-fuzz/artifacts/$target" -type f | wc -l)"
done
exit $status
