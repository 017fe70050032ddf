#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a private X server and waits for its main window.
# Usage: window_shows.sh <path to horavia>
set -eu
program=$1

if [ -z "${HORAVIA_E2E_INNER:-}" ]; then
    # Re-run this script inside a fresh X server.
    export HORAVIA_E2E_INNER=1
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb

"$program" >"$work/log" 2>&1 &
pid=$!

for _ in $(seq 1 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q '" Horavia"'; then
        geometry=$(xwininfo -name " Horavia" | grep -E 'Width|Height' | tr -s ' ' | tr '\n' ' ')
        echo "main window shown:$geometry"
        if [ -e "$XDG_CONFIG_HOME/horavia/Horavia.ini" ]; then
            echo "start-up created a settings file" >&2
            exit 1
        fi
        # A second start hands over to the running copy and ends at once.
        "$program" >>"$work/log" 2>&1
        kill -0 "$pid"
        exit 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "horavia ended before showing its window:" >&2
        cat "$work/log" >&2
        exit 1
    fi
    sleep 0.1
done
echo "no window titled ' Horavia' appeared within 10 seconds" >&2
cat "$work/log" >&2
exit 1
