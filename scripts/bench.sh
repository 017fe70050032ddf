#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures what Horavia costs on this machine and prints every figure with the command that
# took it; the report is also kept in build-bench/bench-report.txt.
#
#   scripts/bench.sh           full run, about 35 minutes: idle costs over 10 minutes each,
#                              the timer over 10 minutes
#   scripts/bench.sh --quick   about 8 minutes: the same over 2 minutes each
#
# The timing section keeps both cores busy on purpose; run the whole script on an otherwise
# quiet machine (the report shows the load average at each step).
set -eu
cd "$(dirname "$0")/.."
quick=0
[ "${1:-}" = "--quick" ] && quick=1
if [ $quick = 1 ]; then
    ticks=500 idle=120 timing=120 starts=21 settings_args=--quick
else
    ticks=3000 idle=600 timing=600 starts=41 settings_args=
fi
build=build-bench

scripts/install-deps.sh strace
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHORAVIA_BUILD_TESTS=ON \
    -DHORAVIA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target horavia bench_tick bench_settings bench_timing xprobe \
    horavia_floor >/dev/null

export LANG=en_GB.UTF-8 LC_ALL= TZ=UTC QT_QPA_PLATFORM=offscreen
mkdir -p "$build/tmp"
export TMPDIR="$PWD/$build/tmp"

step() {
    echo
    echo "== $1"
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
}

# System calls per tick: strace counts two runs of different length; the difference per
# tick leaves start-up out.
syscalls_per_tick() {
    for n in 100 300; do
        strace -f -c -o "$build/tmp/strace-$n" "$build/bench/bench_tick" --ticks-only --ticks $n \
            >/dev/null 2>&1
    done
    awk 'FNR == 1 { file++ } $1 ~ /^[0-9.]+$/ && NF >= 5 { calls[file, $NF] = $4; names[$NF] = 1 }
         END { for (n in names) { d = (calls[2, n] - calls[1, n]) / 200; if (d >= 0.01) printf "  %-10s %6.2f per tick\n", n, d } }' \
        "$build/tmp/strace-100" "$build/tmp/strace-300" | sort
}

report() {
    echo "Horavia benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), mode: $([ $quick = 1 ] && echo quick || echo full)"
    echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), Linux $(uname -r)"

    step "1. tick cost: $build/bench/bench_tick --ticks $ticks (target: median below 0.5 ms)"
    "$build/bench/bench_tick" --ticks $ticks 2>/dev/null
    echo "system calls per tick (strace -f -c, runs of 300 and 100 ticks, difference / 200):"
    syscalls_per_tick

    step "2. settings file size: $build/bench/bench_settings $settings_args"
    "$build/bench/bench_settings" --dir "$build/tmp" $settings_args 2>/dev/null
    for shape in "65536 80" "1048576 80" "1048576 24" "1048576 1"; do
        set -- $shape
        step "2. tick with a $1-byte file of $2-byte lines: bench_tick --file-size $1 --line-length $2 --ticks 100 --phases hidden (target at 1 MiB: below 100 ms)"
        "$build/bench/bench_tick" --file-size "$1" --line-length "$2" --ticks 100 \
            --phases hidden 2>/dev/null
    done

    step "3, 4. start-up, memory, idle: xvfb-run bench/desktop.sh $build $idle $starts (targets: start-up within 1.3x the floor, memory within 8 MiB of it, under 0.3 s CPU per 10 min hidden, one wake-up a second)"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24 -br -nolisten tcp" \
        dbus-run-session -- bench/desktop.sh "$build" $idle $starts 2>/dev/null

    step "5. timing under load: two busy loops, then $build/bench/bench_timing --seconds $timing (target: p99 below 20 ms, worst below 100 ms, no second skipped or doubled)"
    busy=""
    trap 'kill $busy 2>/dev/null' EXIT INT TERM
    for _ in 1 2; do
        sh -c 'while :; do :; done' &
        busy="$busy $!"
    done
    "$build/bench/bench_timing" --seconds $timing 2>/dev/null || true
    echo "load average at the end, with the busy loops: $(cut -d' ' -f1-3 /proc/loadavg)"
    kill $busy
}

report 2>&1 | tee "$build/bench-report.txt"
