#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up, memory and idle cost of the real program beside the floor program, on the X
# server of $DISPLAY (scripts/bench.sh runs this under xvfb-run and a private session bus).
# Nothing is measured from inside the programs: xprobe watches the X server, and the
# kernel's figures come from /proc.
#
# Usage: bench/desktop.sh BUILD_FOLDER IDLE_SECONDS STARTS
set -eu
build=$1
idle=$2
starts=$3
horavia=$build/bin/horavia
floor=$build/bench/floor/horavia_floor
xprobe=$build/bench/xprobe

work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
fresh_runtime() {
    XDG_RUNTIME_DIR=$(mktemp -d "$work/runtime.XXXXXX")
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
}
fresh_runtime

# A notification area, so that closing the main window hides it in the tray as on a desktop.
"$xprobe" tray >"$work/tray.log" 2>&1 &
pids="$pids $!"
for _ in $(seq 50); do grep -q "tray ready" "$work/tray.log" && break; sleep 0.1; done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spread() { sort -n | awk '{ v[NR] = $1 } END { printf "min %s, max %s, n=%d", v[1], v[NR], NR }'; }

# start TITLE PROGRAM [keep]: starts the program and waits until its window is painted;
# prints "mapped_ms X painted_ms Y pid P". With keep the program runs on.
start() {
    fresh_runtime
    if [ "${3:-}" = keep ]; then
        "$xprobe" startup --name "$1" --keep -- "$2"
    else
        "$xprobe" startup --name "$1" -- "$2"
    fi
}

echo "-- start-up: from exec to the first paint of the main window, $starts runs each, A B A B"
start " Horavia" "$horavia" >/dev/null # warm-up: font and icon caches
start " Floor" "$floor" >/dev/null
: >"$work/start-horavia"
: >"$work/start-floor"
for _ in $(seq "$starts"); do
    start " Horavia" "$horavia" | awk '{ print $4 }' >>"$work/start-horavia"
    start " Floor" "$floor" | awk '{ print $4 }' >>"$work/start-floor"
done
sh_ms=$(median <"$work/start-horavia")
fl_ms=$(median <"$work/start-floor")
echo "horavia: median $sh_ms ms ($(spread <"$work/start-horavia"))"
echo "floor:   median $fl_ms ms ($(spread <"$work/start-floor"))"
echo "ratio of medians horavia/floor: $(awk "BEGIN { printf \"%.2f\", $sh_ms / $fl_ms }")"

# Resident memory of a process: RSS and PSS in KiB.
memory() { awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { print r, p }' "/proc/$1/smaps_rollup"; }

echo "-- memory: RSS and PSS 30 s after start, each program alone"
for program in horavia floor; do
    if [ $program = horavia ]; then title=" Horavia" path=$horavia; else title=" Floor" path=$floor; fi
    pid=$(start "$title" "$path" keep | awk '{ print $6 }')
    pids="$pids $pid"
    sleep 30
    set -- $(memory "$pid")
    echo "$program: RSS $(($1 / 1024)).$(($1 % 1024 * 10 / 1024)) MiB, PSS $(($2 / 1024)).$(($2 % 1024 * 10 / 1024)) MiB"
    eval "${program}_pss=$2 ${program}_rss=$1"
    kill "$pid"
done
echo "horavia - floor: RSS $(((horavia_rss - floor_rss) / 1024)) MiB, PSS $(((horavia_pss - floor_pss) / 1024)) MiB"

# CPU seconds (user + system) of a process, and its threads' context switches (voluntary,
# involuntary): the main thread's and all threads' together.
tick=$(getconf CLK_TCK)
cpu() { awk -v t="$tick" '{ printf "%.2f\n", ($14 + $15) / t }' "/proc/$1/stat"; }
switches() { awk '/^voluntary_ctxt_switches/ { v = $2 } /^nonvoluntary_ctxt_switches/ { n = $2 } END { print v, n }' "/proc/$1/task/$1/status"; }
all_switches() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { v += $2 } END { print v }'; }

# Idle cost over $idle seconds, printed per 10 minutes.
idle_cost() { # label pid
    c0=$(cpu "$2"); set -- "$1" "$2" $(switches "$2") $(all_switches "$2")
    label=$1 pid=$2 v0=$3 n0=$4 a0=$5
    sleep "$idle"
    c1=$(cpu "$pid"); set -- $(switches "$pid") $(all_switches "$pid")
    awk -v l="$label" -v c="$c1" -v c0="$c0" -v s="$idle" -v v="$(($1 - v0))" -v n="$(($2 - n0))" \
        -v a="$(($3 - a0))" 'BEGIN {
            printf "%s: CPU %.2f s per 10 min (%.2f s in %d s); GUI thread woke %.2f times/s (%d voluntary, %d involuntary switches), all threads %.2f/s\n",
                l, (c - c0) * 600 / s, c - c0, s, v / s, v, n, a / s }'
}

# Wake-ups of the GUI thread seen from outside: its poll calls over 20 s, with their times.
polls() { # label pid
    timeout 20 strace -q -p "$2" -e trace=poll,ppoll -ttt -o "$work/polls-$2" 2>/dev/null || true
    awk -v l="$1" '{ n++; t = int($1); c[t]++ } END {
        most = 0; for (s in c) if (c[s] > most) most = c[s];
        printf "%s: %d poll calls by the GUI thread in 20 s (%.2f/s), at most %d in one second\n", l, n, n / 20, most }' "$work/polls-$2"
}

echo "-- idle: both programs running, shown, then hidden in the tray; $idle s each"
hpid=$(start " Horavia" "$horavia" keep | awk '{ print $6 }')
fpid=$(start " Floor" "$floor" keep | awk '{ print $6 }')
pids="$pids $hpid $fpid"
sleep 5
idle_cost "horavia shown " "$hpid" &
idle_cost "floor shown   " "$fpid"
wait $!
polls "horavia shown " "$hpid" &
polls "floor shown   " "$fpid"
wait $!
"$xprobe" close --name " Horavia" >/dev/null
"$xprobe" close --name " Floor" >/dev/null
sleep 5
idle_cost "horavia hidden" "$hpid" &
idle_cost "floor hidden  " "$fpid"
wait $!
polls "horavia hidden" "$hpid" &
polls "floor hidden  " "$fpid"
wait $!
