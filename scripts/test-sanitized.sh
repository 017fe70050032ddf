#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Horavia and every test with AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-sanitize and runs the tests there. Any sanitizer report fails its test. Leaks are
# reported too, except the few that third-party libraries make on purpose and that are
# named in scripts/lsan-suppressions.txt.
set -eu
cd "$(dirname "$0")/.."
build=build-sanitize

scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHORAVIA_SANITIZE=ON \
    -DHORAVIA_BUILD_TESTS=ON -DHORAVIA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
